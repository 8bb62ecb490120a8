#include "engine/input/Input.h"
#include "engine/ui/PointerSource.h"

namespace engine::ui {

void InputPointerSource::Poll(std::vector<PointerSample>& out) {
    bool touching = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        touching = true;
        // A finger that ended this frame is left out: the event system then releases what it pressed.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        out.push_back({t.fingerId, t.position, true});
    }
    if (touching) return;  // a touch also moves the mouse; the fingers speak for themselves
    out.push_back({kMouseId, Input::mousePosition(), Input::GetMouseButton(0)});
}

}  // namespace engine::ui
