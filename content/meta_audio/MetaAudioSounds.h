#pragma once
// The meta game's sounds, made by the synthesiser: the menu music loop, the menu clicks, and the pieces the
// menus, the upgrade buttons, the tier-up and car-unlock scenes and the race-end stars play from "UI (Meta)".
// They travel in the bundle the first load always loads, "audio - metagame".
#include <string>
#include <vector>

#include "content/race_audio/RaceAudioSounds.h"

class MetaAudioSounds {
public:
    static constexpr const char* kBundle = "audio - metagame";
    static constexpr const char* kMenuMusicClip = "Menu Music";
    // The stat levels and car-unlock star counts that have a piece of their own.
    static constexpr int kUpgradeLevels = 4;
    static constexpr int kCreationStars = 7;

    // The pieces of "UI (Meta)", each carried by the clip of the same name.
    static const std::vector<std::string>& MetaPieces();
    // The menu's own clicks ("UI (Menu)"): "Click" and "Back", and "Reward".
    static const std::vector<std::string>& MenuClips();

    static RaceAudioSounds::Bundle Bundle();
};
