/*
 * Turns a folder of world sources into minimap nodes of the HUD in two steps. BakeWorlds loads and
 * bakes each source into one list of pictures per world; Add then builds a node from each list
 * under the race data panel and registers it with the HUD's references. Baking needs no HUD, so
 * its result can be handed to Add later.
 */
#include "content/race_hud/HudMinimaps.h"

#include <algorithm>
#include <filesystem>

#include "content/minimap/MinimapContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceHud_References.h"

namespace hud_minimaps {

std::string NodeName(const std::string& world) { return "Minimap " + world; }

bool BakeWorlds(const std::string& folder, std::vector<std::vector<BakedMinimap>>& worlds, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A folder that cannot be opened sets `ec` and yields an end iterator, so the loop above runs
    // zero times and the failure shows only here.
    if (ec) {
        error = "cannot list the world sources in " + folder;
        return false;
    }
    // Directory order is unspecified; sorting keeps the order of the worlds the same on every run.
    // Names compare as text, so "w10.json" comes before "w2.json".
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto source = WorldGenerator::LoadSource(file.string());
        if (auto* message = std::get_if<std::string>(&source)) {
            error = file.filename().string() + ": " + *message;
            return false;
        }
        auto baked = MinimapBake::BakeWorld(std::get<WorldSource>(source));
        if (auto* message = std::get_if<std::string>(&baked)) {
            error = file.filename().string() + ": " + *message;
            return false;
        }
        // Appends without clearing, so worlds baked before a failure stay in the list.
        worlds.push_back(std::move(std::get<std::vector<BakedMinimap>>(baked)));
    }
    return true;
}

void Add(engine::GameObject& hud, const std::vector<std::vector<BakedMinimap>>& worlds,
         std::vector<std::unique_ptr<engine::Sprite>>& sprites) {
    RaceHud_References* refs = hud.GetComponent<RaceHud_References>();
    engine::GameObject* content = nullptr;
    if (refs && refs->raceData)
        if (engine::Transform* t = refs->raceData->transform()->Find("Content")) content = t->gameObject();
    // Without the references, the race data panel or its "Content" child, the HUD is left
    // unchanged.
    if (!content) return;
    for (const std::vector<BakedMinimap>& bakes : worlds) {
        // Guards front() below. A skipped world gets no entry in `minimaps`, so indices there can
        // differ from those in `worlds`.
        if (bakes.empty()) continue;
        engine::GameObject* node = MinimapContent::Build(content, bakes, sprites);
        node->SetName(NodeName(bakes.front().world));
        // Under the player's card, clear of the steering buttons.
        auto* rt = node->GetComponent<engine::ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
        rt->anchoredPosition = {20, -150};
        node->SetActive(false);
        refs->minimaps.emplace_back(node);
    }
}

}  // namespace hud_minimaps
