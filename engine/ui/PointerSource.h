#pragma once
// Where the event system reads pointers from each frame: the mouse and the fingers on the screen, or a
// script in tests. Positions are screen pixels with the origin at the lower-left corner.

#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct PointerSample {
    int id = 0;
    Vector2 position{0, 0};
    bool down = false;
};

class PointerSource {
public:
    virtual ~PointerSource() = default;
    // The pointers present now; a pointer that is missing has ended (a finger lifted).
    virtual void Poll(std::vector<PointerSample>& out) = 0;
};

// Pointers moved by hand: tests and tools set where each one is and whether it presses.
class ScriptedPointerSource : public PointerSource {
public:
    void Set(int id, Vector2 position, bool down) { pointers_[id] = {id, position, down}; }
    void Move(int id, Vector2 position) {
        pointers_[id].id = id;
        pointers_[id].position = position;
    }
    void Press(int id, bool down) {
        pointers_[id].id = id;
        pointers_[id].down = down;
    }
    void Remove(int id) { pointers_.erase(id); }
    void Poll(std::vector<PointerSample>& out) override {
        for (auto& [id, p] : pointers_) out.push_back(p);
    }

private:
    std::map<int, PointerSample> pointers_;
};

// The game's input layer: the fingers on the screen, else the mouse (SDL in a window, a script headless).
class InputPointerSource : public PointerSource {
public:
    static constexpr int kMouseId = -1;
    void Poll(std::vector<PointerSample>& out) override;
};

}  // namespace engine::ui
