/*
 * Assembles the HUD minimap's node tree: a masked window holding inactive track descriptors and a
 * map whose container carries the picture and the icons. The scene references find a descriptor by
 * direction and track number, while the manager receives handles to the map's parts. Sprites made
 * on the way go into the caller's list, and the nodes only refer to them.
 */
#include "content/minimap/MinimapContent.h"

#include <string>

#include "content/minimap/MinimapDataCalculator.h"

#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "race_view/minimap/HudMinimapTrack_Controller.h"
#include "race_view/minimap/MinimapManager.h"
#include "race_view/minimap/MinimapRotation.h"
#include "race_view/minimap/RaceHudMinimap_SceneReferences.h"
#include "race_view/minimap/VisualMinimapFollow.h"

namespace ui = engine::ui;

namespace {
template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<ui::RectTransform>()->sizeDelta = size;
    return go;
}

// A small solid sprite for the icons: team mates green, the player's own yellow, opponents red.
engine::Sprite* Dot(std::vector<std::unique_ptr<engine::Sprite>>& sprites, const std::string& name,
                    engine::Color c) {
    auto texture = std::make_unique<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, c);
    texture->Apply();
    sprites.push_back(std::make_unique<engine::Sprite>(name, std::move(texture)));
    // The pointer stays valid as the list grows, since growing moves the owning pointers and not
    // the sprites themselves.
    return sprites.back().get();
}
}  // namespace

engine::GameObject* MinimapContent::Build(engine::GameObject* parent, const std::vector<BakedMinimap>& bakes,
                                          std::vector<std::unique_ptr<engine::Sprite>>& sprites) {
    engine::GameObject* root = Node(parent, "Minimap", {kWindow, kWindow});
    // The window shows the part of the track around the player; the rest of the picture stays hidden.
    root->AddComponent<ui::RectMask2D>();
    auto* refs = root->AddComponent<RaceHudMinimap_SceneReferences>();
    engine::GameObject* descriptors = engine::GameObject::Create("Tracks", root->transform());
    for (const BakedMinimap& b : bakes) {
        engine::GameObject* go = engine::GameObject::Create(
            "Track " + std::to_string(b.track) + (b.inverse ? " Inverse" : ""), descriptors->transform());
        // Switched off before it gets its component; the descriptor only carries values for the
        // scene references to hand out.
        go->SetActive(false);
        auto* info = go->AddComponent<HudMinimapTrack_Controller>();
        info->offsetMarkerPos = b.offsetMarkerPos;
        info->markerScaler = b.markerScaler;
        info->referenceSpawnPoint = b.referenceSpawnPoint;
        // A bake without a picture still gets a descriptor with its measurements, only without a
        // sprite.
        if (b.picture) {
            // The sprite takes sole ownership of its texture while the bake shares its picture, so
            // the pixels are copied into a new texture and the bake can be used again.
            auto texture = std::make_unique<engine::Texture2D>(b.picture->width(), b.picture->height());
            texture->SetPixels32(b.picture->pixels());
            // Named as the bundle holds it, so a written node refers to its picture by that name.
            const std::string name = b.world.empty() ? go->name() : MinimapBake::PictureName(b.world, b.track, b.inverse);
            sprites.push_back(std::make_unique<engine::Sprite>(name, std::move(texture)));
            info->minimapTrack = H(sprites.back().get());
        }
        auto& list = b.inverse ? refs->tracksInverse : refs->tracks;
        // Track numbers serve as indices and must not be negative. The list grows to fit, so if
        // track 2 comes first it gets three slots, with 0 and 1 empty until their bakes arrive; a
        // repeated track and direction replaces the earlier handle.
        if (static_cast<int>(list.size()) <= b.track) list.resize(b.track + 1);
        list[b.track] = H(info);
    }
    engine::GameObject* map = Node(root, "Map", {0, 0});
    auto* manager = map->AddComponent<MinimapManager>();
    manager->minimapRotation = H(map->AddComponent<MinimapRotation>());
    engine::GameObject* container = Node(map, "Container", {0, 0});
    manager->minimapContainer = H(container->transform());
    // The side must be the constant the calculator scales by, or marker offsets would miss their
    // place on the road. At 750 units against a window of 220, about 29% of the picture's width
    // fits in view.
    auto* picture = Node(container, "Picture", {MinimapDataCalculator::kPictureUnits, MinimapDataCalculator::kPictureUnits})
                        ->AddComponent<ui::Image>();
    // Neither the picture nor the icons take pointer hits, so the minimap's images do not block
    // input meant for other parts of the HUD.
    picture->raycastTarget = false;
    manager->minimapImage = H(picture);
    // One sprite of each colour is shared by all the icons.
    engine::Sprite* mate = Dot(sprites, "minimap_mate", {0.2f, 0.85f, 0.3f, 1});
    engine::Sprite* own = Dot(sprites, "minimap_player", {1, 0.85f, 0.1f, 1});
    engine::Sprite* enemy = Dot(sprites, "minimap_enemy", {0.95f, 0.2f, 0.15f, 1});
    // The icons are made up front, whatever the number of cars. Each one gets all three sprites
    // and none is put on its image here, so the choice of colour is left until the icon is in use.
    for (int i = 0; i < kIcons; ++i) {
        engine::GameObject* go = Node(container, "Icon " + std::to_string(i), {14, 14});
        auto* icon = go->AddComponent<VisualMinimapFollow>();
        icon->image = H(go->AddComponent<ui::Image>());
        icon->image->raycastTarget = false;
        icon->playerTeamSprite = engine::Handle<engine::Object>(mate);
        icon->playerTeamPlayerSprite = engine::Handle<engine::Object>(own);
        icon->enemyTeamSprite = engine::Handle<engine::Object>(enemy);
        manager->icons.push_back(engine::Handle<IVisualMinimapFollow>(icon));
    }
    return root;
}
