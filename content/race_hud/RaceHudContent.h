#pragma once
// The race HUD's template "Race.HUD" of the bundle "race-hud": the root canvas scaled to a 720-unit-high
// screen inside the safe area, and its eight canvases laid out so that every control stays on screen from
// 4:3 to 20:9. Also writes the bundle's source folder for the content builder.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

class RaceHudContent {
public:
    static constexpr const char* kBundleName = "race-hud";
    static constexpr const char* kTemplateName = "Race.HUD";
    // Canvas units of the screen's height; widths follow the screen's shape.
    static constexpr float kReferenceHeight = 720;

    // The template, detached, for Instantiate or for writing.
    static std::unique_ptr<engine::GameObject> BuildTemplate();
    // The bundle bytes (the template alone), as the content builder packs them.
    static std::string BundleBytes();
    // Writes <outFolder>/race-hud/ with its "bundle.json": the template, the car marker and, given the world
    // sources' folder, every world's minimap with its pictures; false, with the reason, when it cannot.
    static bool WriteBundleSource(const std::string& outFolder, std::string& error,
                                  const std::string& worldsFolder = {});
};
