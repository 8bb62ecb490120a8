// The minimap drawn by OpenGL on Mesa's software renderer (SDL's off-screen video driver) and read back:
// the baked road of the city's first track where the track runs, the player's dot at the centre and an
// opponent's dot where its car has gone, all within the minimap's window and nothing of them beyond it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "content/minimap/MinimapContent.h"
#include "engine/bundles/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "race/presentation/MinimapData.h"
#include "race_view/minimap/MinimapManager.h"
#include "race_view/minimap/RaceHudMinimap_SceneReferences.h"
#include "race_view/minimap/VisualMinimapFollow.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::Vector2;
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;
// The minimap's 750-unit picture drawn 375 pixels across, its window 110.
constexpr float kScale = 0.5f;

class MinimapPicture : public ui_testing::UiPictureTest {
protected:
    void TearDown() override {
        sprites.clear();
        UiPictureTest::TearDown();
    }
    std::unique_ptr<engine::Texture2D> Shot() {
        auto shot = std::make_unique<engine::Texture2D>(kW, kH);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot;
    }
    static bool Near(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.2f;
    }
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

TEST_F(MinimapPicture, TheRoadTheDotsAndTheirMovesAreDrawnWhereTheTrackAndTheCarsAre) {
    const Color backdrop{0.1f, 0.2f, 0.5f, 1}, road{235 / 255.f, 235 / 255.f, 240 / 255.f, 1};
    const Color player{1, 0.85f, 0.1f, 1}, enemy{0.95f, 0.2f, 0.15f, 1};
    PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = backdrop;
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
    const auto bakes = std::get<std::vector<BakedMinimap>>(MinimapBake::BakeWorld(std::get<WorldSource>(source)));
    engine::GameObject* root = MinimapContent::Build(canvasObject, bakes, sprites);
    root->transform()->SetLocalScale({kScale, kScale, 1});
    auto* manager = dynamic_cast<MinimapManager*>(IMinimapManager::instance.get());
    auto* refs = dynamic_cast<RaceHudMinimap_SceneReferences*>(IRaceHudMinimap_SceneReferences::instance.get());
    ASSERT_TRUE(manager && refs);
    for (auto& icon : manager->icons)
        icon->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta = {30, 30};

    // The player on the track's reference spawn point; one opponent ahead of it.
    refs->EnableTrack({0}, {false});
    const HudMinimapTrack_Controller* slot = refs->Return_TrackDescriptor(0);
    auto* playerCar = engine::GameObject::Create("Player")->transform();
    auto* enemyCar = engine::GameObject::Create("Enemy")->transform();
    playerCar->SetPosition(slot->referenceSpawnPoint);
    enemyCar->SetPosition(slot->referenceSpawnPoint);
    MinimapData data;
    data.cars = {playerCar, enemyCar};
    data.carTeams = {true, false};
    data.carOrder = {2, 1};
    data.spawnDistanteMarker = {10, 10};
    data.minimaps = {slot->minimapTrack};
    data.waypoints = {{}};
    manager->Initialize(data);
    manager->Set_PlayerIndex(0);
    enemyCar->SetPosition(slot->referenceSpawnPoint + engine::Vector3(200, 0, 0));
    manager->Step();
    manager->Step();
    engine::Engine::RunFrame();
    auto shot = Shot();

    const Vector2 centre{kW / 2.0f, kH / 2.0f};
    EXPECT_TRUE(Near(shot->GetPixel(kW / 2, kH / 2), player)) << "the player's dot at the centre";
    const Vector2 rel = (manager->Return_Icon(1)->Return_MapPosition() - manager->Return_Icon(0)->Return_MapPosition()) * kScale;
    EXPECT_GT(rel.x, 20) << "200 m east at 0.375 units a metre, drawn at 0.5";
    EXPECT_TRUE(Near(shot->GetPixel(static_cast<int>(centre.x + rel.x), static_cast<int>(centre.y + rel.y)), enemy))
        << "the opponent's dot where its car is";

    // Every pixel of the screen against the baked picture under it: within the window, road where the
    // picture has road and backdrop where it has none (the dots aside); beyond the window, only backdrop.
    const engine::Texture2D& picture = *bakes[0].picture;
    const Vector2 playerAt = manager->Return_Icon(0)->Return_MapPosition();
    const float half = MinimapContent::kWindow * kScale / 2;
    int roadShown = 0, roadWrong = 0, clearWrong = 0, beyondWrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Vector2 onMap = (Vector2(x + 0.5f, y + 0.5f) - centre) / kScale + playerAt;
            const int px = static_cast<int>(std::floor((onMap.x + 375) / 750 * picture.width()));
            const int py = static_cast<int>(std::floor((onMap.y + 375) / 750 * picture.height()));
            const Color c = shot->GetPixel(x, y);
            const float dx = std::abs(x + 0.5f - centre.x), dy = std::abs(y + 0.5f - centre.y);
            if (dx > half + 1 || dy > half + 1) {
                beyondWrong += !Near(c, backdrop);
                continue;
            }
            if (dx > half - 1 || dy > half - 1) continue;  // the window's edge may go either way
            if (Near(c, player) || Near(c, enemy)) continue;
            if (px < 1 || py < 1 || px >= picture.width() - 1 || py >= picture.height() - 1) continue;
            // Pixels on the edge of the road may go either way.
            bool all = true, none = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const bool r = picture.GetPixel(px + dx, py + dy).a > 0.5f;
                    all = all && r;
                    none = none && !r;
                }
            if (all) {
                roadShown += Near(c, road);
                roadWrong += !Near(c, road);
            } else if (none) {
                clearWrong += !Near(c, backdrop);
            }
        }
    EXPECT_GT(roadShown, 30) << "the road is drawn";
    EXPECT_LE(roadWrong, roadShown / 20) << "where the track runs";
    EXPECT_LE(clearWrong, 10) << "and nowhere else";
    EXPECT_EQ(beyondWrong, 0) << "nothing drawn beyond the window";
}

}  // namespace
