#pragma once
// The menus' drawn pictures as bundle sources for the content builder: the main menu's icons (a sprite per
// stat code and per counter's resource) in their own bundle, and the worlds' pictures "ui_metagame_worlds"
// with "world - track" for each world's tracks and the square "world".
#include <string>
#include <vector>

#include "content/portraits/PortraitBundles.h"

class MenuPictureBundles {
public:
    // The track pictures drawn per world. The worlds' tracks count from 0; the earlier pictures were named
    // 1 to 3, so 0 to 3 serves both.
    static constexpr int kTrackPictures = 4;

    using Bundle = PortraitBundles::Bundle;

    static std::string TrackPictureName(const std::string& world, int track) {
        return world + " - " + std::to_string(track);
    }

    // The two bundles with their sprites as PNG bytes; every call gives the same bytes.
    static std::vector<Bundle> Make();
    // Writes <out>/<bundle>/bundle.json and its pictures for each; false, with the reason, when it cannot.
    static bool Write(const std::string& outFolder, std::string& error);
};
