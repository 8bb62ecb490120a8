#pragma once
// The HUD's race-data canvas: the three widgets that the controlled car's feedback reaches.
class IRaceData_TopRight;
class IRaceData_Player;
class IRaceData_ApproachIndicator;

class ICanvas_RaceData {
public:
    virtual ~ICanvas_RaceData() = default;

    IRaceData_TopRight* raceData_TopRight = nullptr;
    IRaceData_Player* raceData_Player = nullptr;
    IRaceData_ApproachIndicator* raceData_ApproachIndicator = nullptr;
};
