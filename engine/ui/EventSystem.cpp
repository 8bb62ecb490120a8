/*
 * Each input step polls the pointer source, ray-casts every sampled pointer and turns the change
 * since the previous step into callbacks sent through ExecuteEvents. State is kept per pointer id
 * between steps: what the pointer is over, what it pressed and what it may drag. A press fills in
 * the targets, Drag can take the press away from its target, and Release sends the final callbacks
 * and clears them. Targets are held as handles and read again after callbacks, because a handler
 * may destroy the objects involved. Selection is shared by all pointers and changes on a press or
 * through SetSelectedGameObject.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::ui {
namespace {
// Enabled systems in the order they were enabled; the front one is current(). A function-local
// static is built on first use, so it exists whenever a component is first enabled.
std::vector<EventSystem*>& systems() {
    static std::vector<EventSystem*> list;
    return list;
}

// Nearest object that is an ancestor of both, where an object counts as its own ancestor; null
// when either is null or they share no tree.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* t = a ? a->transform() : nullptr; t; t = t->parent())
        for (Transform* u = b ? b->transform() : nullptr; u; u = u->parent())
            if (t == u) return t->gameObject();
    return nullptr;
}
}  // namespace

EventSystem::EventSystem() : source_(std::make_unique<InputPointerSource>()) {}
EventSystem::~EventSystem() = default;

void EventSystem::Fields(FieldVisitor& v) { v("pixelDragThreshold", pixelDragThreshold); }

void EventSystem::OnEnable() {
    systems().push_back(this);
    // The input layer reads the devices first in each input step, so events see this frame's pointers.
    Input::Install();
    Engine::inputStep().Add(this, &EventSystem::Process);
}

void EventSystem::OnDisable() {
    // Deselects first, while this system is still listed, so the selected element gets its
    // OnDeselect.
    SetSelectedGameObject(nullptr);
    std::erase(systems(), this);
    Engine::inputStep().Remove(this, &EventSystem::Process);
    pointers_.clear();
}

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().front(); }

// Pointer states are keyed by the old source's ids, so they are dropped; a press in progress ends
// without up or exit callbacks.
void EventSystem::SetPointerSource(std::unique_ptr<PointerSource> source) {
    source_ = std::move(source);
    pointers_.clear();
}

// Puts the higher sorting order first, then the greater depth: order 1 with depth 0 comes before
// order 0 with depth 7. Depth counts within one ray caster, so hits of two casters can tie; the
// stable sort then leaves them in the casters' order.
void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    for (GraphicRaycaster* r : GraphicRaycaster::all()) r->Raycast(data, results);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // A handler that selects again while one change runs would deselect what is being selected.
    if (selecting_ || selected == selected_.get()) return;
    selecting_ = true;
    GameObject* old = selected_.get();
    // Stored before the callbacks run, so a handler that asks for the current selection already
    // sees the new one.
    selected_ = Handle<GameObject>(selected);
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

// Answers from the last processed step; an id that is not being tracked gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter;
}

void EventSystem::Process() {
    if (!source_) return;
    Canvas::ForceUpdateCanvases();
    samples_.clear();
    source_->Poll(samples_);
    // With no samples, as after the last finger lifts, the previous position stays.
    if (!samples_.empty()) lastPosition_ = samples_.front().position;
    // Marks every pointer as gone; those sampled below are marked seen again, and the rest are
    // released and erased.
    for (auto& [id, p] : pointers_) p.seen = false;
    for (const PointerSample& s : samples_) {
        auto [it, fresh] = pointers_.try_emplace(s.id);
        if (fresh) {
            it->second.data.pointerId = s.id;
            // A new pointer starts at its own position, so its first delta is zero instead of a
            // jump from the origin.
            it->second.data.position = s.position;
        }
        it->second.seen = true;
        ProcessPointer(it->second, s);
    }
    // Pointers that went away (a lifted finger) release what they pressed and leave what they were over.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // There is no new sample to ray-cast, so the last known hit decides whether this release
        // counts as a click.
        if (it->second.pressed) Release(it->second.data, it->second.data.pointerCurrentRaycast.gameObject.get());
        HandleEnterExit(it->second.data, nullptr);
        it = pointers_.erase(it);
    }
    // Runs after the pointers, so an element selected by a press in this step is already updated
    // in the same step.
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_.get(),
                                                   [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// Compares the sample with the stored pressed flag to find the edges. On a press, enter callbacks
// come before down and dragging waits for a later step; on a release, up and click come before any
// exit.
void EventSystem::ProcessPointer(Pointer& p, const PointerSample& sample) {
    PointerEventData& data = p.data;
    data.delta = sample.position - data.position;
    data.position = sample.position;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (sample.down && !p.pressed) {
        HandleEnterExit(data, over);
        p.pressed = true;
        Press(data, over);
        return;
    }
    if (!sample.down && p.pressed) {
        p.pressed = false;
        Release(data, over);
    }
    HandleEnterExit(data, over);
    if (p.pressed) Drag(data);
}

// Records what the release and drag will need. Later steps compare against pressPosition for the
// drag threshold and against pointerPress for the click.
void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A press ends the edit of a field elsewhere before it reaches what it landed on.
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(over));
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An element that takes clicks but not downs is still remembered, otherwise its click could
    // not match on release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = Handle<GameObject>(pressed);
    data.rawPointerPress = Handle<GameObject>(over);
    data.clickCount = 1;
    data.pointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
}

// Sends up, then click, then end-drag. A click needs the release to resolve to the same object
// that was pressed: if a child took the down but its parent holds the click handler, no click is
// sent.
void EventSystem::Release(PointerEventData& data, GameObject* over) {
    GameObject* pressed = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The object may have gone during the up callbacks; the handle then reads as none.
    pressed = data.pointerPress.get();
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    data.pointerDrag.reset();
    data.dragging = false;
}

// Does nothing on a step without movement. With the threshold at 10, a press at (100, 100) moved
// to (106, 108) is exactly 10 pixels away and begins the drag; begin-drag and the first drag are
// then sent in the same step. Once begun, moving back inside the threshold does not stop it.
void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || data.delta == Vector2{0, 0}) return;
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= float(pixelDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag belongs to another object, such as a list around a pressed button, the pressed
    // one gets its up now and loses the click. When one object is both, the press stays and can
    // still end in a click.
    if (data.pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Read from the handle again, since the callbacks above may have destroyed the object.
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Exits run from the old object upwards and enters from the new one upwards, both stopping below
// the common ancestor, which the pointer never left. Moving from a child to its parent thus sends
// one exit to the child and no enter. Without a common ancestor both chains run to their tops.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    if (old == newEnter) return;
    GameObject* root = CommonRoot(old, newEnter);
    for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != root; t = t->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = Handle<GameObject>(newEnter);
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && t->gameObject() != root; t = t->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

ENGINE_REGISTER_AS(engine::Component, EventSystem, "EventSystem")

}  // namespace engine::ui
