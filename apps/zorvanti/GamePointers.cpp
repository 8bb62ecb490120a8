/*
 * Adds the program's own held presses to the device pointers on each poll.
 */
#include "apps/zorvanti/GamePointers.h"

void GamePointers::Press(int id, engine::Vector2 at) { held_[id] = {at, 0}; }

void GamePointers::Release(int id) { held_.erase(id); }

void GamePointers::Tap(int id, engine::Vector2 at) { held_[id] = {at, kTapPolls}; }

void GamePointers::Poll(std::vector<engine::ui::PointerSample>& out) {
    devices_.Poll(out);
    for (auto it = held_.begin(); it != held_.end();) {
        out.push_back({it->first, it->second.at, true});
        Hold& h = it->second;
        // A tap is erased after its last counted poll; a press starts at 0, so it stays until
        // Release.
        it = h.pollsLeft > 0 && --h.pollsLeft == 0 ? held_.erase(it) : std::next(it);
    }
}
