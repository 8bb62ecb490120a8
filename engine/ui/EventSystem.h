#pragma once
// Turns pointers into interface events each input step: enter and exit while hovering, down, up and click
// on the element pressed, and begin-drag, drag and end-drag once a press moves far enough. It also keeps
// the selected element, the one that takes the keyboard (a text field): a press selects what it lands on,
// or nothing, and the selected element is updated after the pointers on every step.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"

namespace engine::ui {

class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;

    EventSystem();
    ~EventSystem() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The live event system (the first enabled), or none.
    static EventSystem* current();

    // Replaces the pointer source (the input layer's fingers and mouse by default).
    void SetPointerSource(std::unique_ptr<PointerSource> source);
    PointerSource* pointerSource() const { return source_.get(); }

    // Every graphic under the point, front first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
    // Reads the pointers and sends their events; run on every input step.
    void Process();
    // Where the first pointer was at the last step (the mouse, or the first finger).
    Vector2 pointerPosition() const { return lastPosition_; }
    bool IsPointerOverGameObject(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the element selected so far, then selects `selected` (none: nothing).
    void SetSelectedGameObject(GameObject* selected);

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool seen = false;
    };
    void ProcessPointer(Pointer& p, const PointerSample& sample);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    std::unique_ptr<PointerSource> source_;
    std::map<int, Pointer> pointers_;
    std::vector<PointerSample> samples_;
    Vector2 lastPosition_{0, 0};
    Handle<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::ui
