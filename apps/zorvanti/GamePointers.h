#pragma once
// Every pointer the interface toolkit sees in the game: the fingers on the screen as several pointers and
// the mouse as one (from the window's devices), plus presses that the keyboard and the automatic road
// put on a control's spot. All of them reach the controls as pointer events, the same way a finger does.

#include <map>
#include <vector>

#include "engine/ui/PointerSource.h"

class GamePointers : public engine::ui::PointerSource {
public:
    // Ids of the program's own presses, clear of SDL's finger ids and the mouse's.
    static constexpr int kFirstProgramId = 1 << 20;

    // Held down at `at` (screen pixels, origin lower left) from the next poll until released.
    void Press(int id, engine::Vector2 at);
    void Release(int id);
    // Down for the next few polls, then lifted: a tap. A control that looks at its pressed state once a
    // frame, before or after the interface's step, sees it pressed at least once.
    static constexpr int kTapPolls = 3;
    void Tap(int id, engine::Vector2 at);
    bool Held(int id) const { return held_.count(id) != 0; }

    void Poll(std::vector<engine::ui::PointerSample>& out) override;

private:
    struct Hold {
        engine::Vector2 at;
        int pollsLeft = 0;  // 0: held until released
    };
    engine::ui::InputPointerSource devices_;
    std::map<int, Hold> held_;
};
