/*
 * Attaches the arrow to a target, lifts that target above the menus and swings the arrow around
 * the rest position `p`. `Show` sets the parent and `p`, `Update` computes each frame's position
 * from them, and `Hide` removes the components `Show` added. The arrow stays a child of its last
 * target until the next `Show`.
 */
#include "meta/ftue/SelectionArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

void SelectionArrow::Show(engine::GameObject* _target, AxisMovement _movement, float _fixedX, float _fixedY) {
    if (!_target) return;
    if (_movement == AxisMovement::Horizontal) movement = AxisMovement::Horizontal;
    // The target may already carry a canvas of its own; only ones added here are taken away again.
    engine::ui::Canvas* canvas = _target->GetComponent<engine::ui::Canvas>();
    if (!canvas) {
        canvas = _target->AddComponent<engine::ui::Canvas>();
        tempCanvas = engine::Handle<engine::ui::Canvas>(canvas);
    }
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    // With a canvas of its own the target needs its own raycaster too, or it would stop receiving
    // taps.
    if (!_target->GetComponent<engine::ui::GraphicRaycaster>())
        tempGraphicRaycaster =
            engine::Handle<engine::ui::GraphicRaycaster>(_target->AddComponent<engine::ui::GraphicRaycaster>());
    transform()->SetParent(_target->transform(), false);
    // With 0, 0, as the tutorial passes, `p` keeps the value it already had.
    if (_fixedX != 0 && _fixedY != 0) p = engine::Vector3(_fixedX, _fixedY, 0);
    Place(p);
    // Keeps the first `Update` from moving the arrow to `newParent` and overwriting `p`.
    isInitialized = true;
    gameObject()->SetActive(true);
}

void SelectionArrow::Hide() {
    // The raycaster works on the canvas beside it, so it goes first.
    if (tempGraphicRaycaster) engine::Destroy(tempGraphicRaycaster.get());
    if (tempCanvas) engine::Destroy(tempCanvas.get());
    tempGraphicRaycaster = {};
    tempCanvas = {};
    gameObject()->SetActive(false);
}

void SelectionArrow::Update() {
    // With the default `timeScale` of 0.2 the sine's angle grows by 50 * 0.2 = 10 radians a
    // second, so one full swing takes about 0.63 seconds.
    t += engine::Time::deltaTime() * 50;
    if (!isInitialized) {
        isInitialized = true;
        if (newParent) transform()->SetParent(newParent.get(), false);
        p = transform()->localPosition();
    }
    const float a = std::sin(t * timeScale);
    // Each position is computed from `p` and not from the previous one, so the swing cannot drift.
    // The default reach is 5 units vertically and 5 * 1.5 = 7.5 sideways.
    if (movement == AxisMovement::Vertical)
        Place({p.x, p.y + yScale * a, p.z});
    else
        Place({p.x + xScale * a * 1.5f, p.y, p.z});
}

void SelectionArrow::Place(const engine::Vector3& local) {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetLocalPosition(local);
    else transform()->SetLocalPosition(local);
}

void SelectionArrow::Fields(engine::FieldVisitor& v) {
    v("yScale", yScale);
    v("xScale", xScale);
    v("timeScale", timeScale);
    v("newParent", newParent);
    v("p", p);
    v("isInitialized", isInitialized);
    v("movement", movement);
    v("t", t);
}

ENGINE_REGISTER(engine::Component, SelectionArrow)
