/*
 * Splits the race time into three texts, each formatted and written on its own, and colours them
 * together with their separators. The last minutes and seconds stay in the component, so those two
 * texts are rewritten only when their number moves, while the milliseconds are written on each
 * pass that runs.
 */
#include "race_view/hud/RaceData_Time.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceData_Time, "RaceData_Time")

namespace {
void Write(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Appending keeps GCC 12 from a false overlap warning on "literal" + std::to_string(...).
std::string Prefixed(const char* prefix, int value) {
    std::string text = prefix;
    text += std::to_string(value);
    return text;
}
}  // namespace

void RaceData_Time::TimerTextData::Fields(engine::FieldVisitor& v) {
    v("minuteText", minuteText);
    v("secondsText", secondsText);
    v("milisecondsText", milisecondsText);
    v("separators", separators);
}

void RaceData_Time::Fields(engine::FieldVisitor& v) { v("timerTextData", timerTextData); }

std::string RaceData_Time::Pad2(int value) { return Prefixed(value <= 9 ? "0" : "", value); }

// Holds 0 to 999 at three digits: 7 becomes "007", 42 becomes "042" and 250 stays "250".
std::string RaceData_Time::PadMilliseconds(int value) {
    if (value < 10) return Prefixed("00", value);
    if (value <= 99) return Prefixed("0", value);
    return std::to_string(value);
}

void RaceData_Time::UpdateTimerText(float raceTime) {
    // Text rebuilds stay rare: every other call only.
    if (wasUpdateLastFrame) {
        wasUpdateLastFrame = false;
        return;
    }
    const int s = static_cast<int>(raceTime);
    // The stored minutes and seconds start at -1, so a first time of 0 differs from both and fills
    // the texts.
    if (s / 60 != minutes) {
        minutes = s / 60;
        Write(timerTextData.minuteText, Prefixed(s < 600 ? "0" : "", minutes));
    }
    if (s % 60 != seconds) {
        seconds = s % 60;
        Write(timerTextData.secondsText, Pad2(seconds));
    }
    // Truncated, as the timer always showed it; in double precision so the float's own digits decide.
    miliseconds = static_cast<int>(static_cast<double>(raceTime) * 1000.0 - (minutes * 60 * 1000.0 + seconds * 1000.0));
    // For 75.25 the minutes are 1 and the seconds 15, so 75250 - (60000 + 15000) leaves 250.
    Write(timerTextData.milisecondsText, PadMilliseconds(miliseconds));
    wasUpdateLastFrame = true;
}

void RaceData_Time::UpdateTimerTextColor(const engine::Color& color) {
    for (auto* text : {&timerTextData.minuteText, &timerTextData.secondsText, &timerTextData.milisecondsText})
        if (*text) (*text)->color = color;
    // At most the first two separators take the colour; a shorter list or an empty handle is
    // passed over.
    for (size_t i = 0; i < timerTextData.separators.size() && i < 2; ++i)
        if (timerTextData.separators[i]) timerTextData.separators[i]->color = color;
}
