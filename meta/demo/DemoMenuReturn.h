#pragma once
// Kept across scene changes while the stand-alone menu runs: a demo race request hides the menu (and the
// garage's visuals with it), and when the race has gone the menu is built again over the garage.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class RaceConfig;

class DemoMenuReturn : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void OnRaceRequest(RaceConfig* _raceConfig, bool _mirror, std::vector<bool> _inverse, std::string _climate);
    static void OnRaceQuit();
};
