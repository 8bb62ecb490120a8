#pragma once
// The race timer: minutes, seconds and milliseconds of the race time, rewritten on every second call and
// only where a value changed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class RaceData_Time : public engine::Component {
public:
    struct TimerTextData {
        engine::Handle<engine::ui::Text> minuteText, secondsText, milisecondsText;
        std::vector<engine::Handle<engine::ui::Text>> separators;
        void Fields(engine::FieldVisitor& v);
    };

    TimerTextData timerTextData;
    bool wasUpdateLastFrame = false;
    int minutes = -1, seconds = -1, miliseconds = -1;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateTimerText(float raceTime);
    void StepRaceTime(float raceTime) { UpdateTimerText(raceTime); }
    void UpdateTimerTextColor(const engine::Color& color);

    // "05", "40" and "040" style paddings of the three parts.
    static std::string Pad2(int value);
    static std::string PadMilliseconds(int value);
};
