#pragma once
// One card of the HUD's notification feed: slides in from the left while a flash gives way to its content,
// stays, then fades out while falling, and tells its feed when it is over.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class Content_Notification : public engine::Component {
public:
    static constexpr float START_DURATION = 0.25f;
    static constexpr float MAIN_DURATION = 5;
    static constexpr float END_DURATION = 0.25f;

    engine::Handle<engine::ui::CanvasGroup> canvasGroup, dataCanvasGroup, fadeCanvasGroup;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    engine::Handle<engine::Transform> pivot;
    float fallSpeed = 50;
    float startTimer = 0, mainTimer = 0, endTimer = 0;
    engine::Event<Content_Notification*> onEndAction;

    void Fields(engine::FieldVisitor& v) override;

    virtual void Initialize() {}
    virtual void Step();
    virtual void Play();
    virtual void End() { onEndAction.Invoke(this); }

    void Show();
    void Hide();
    float Height() const;
    // Whether the card is between its `Play` and its end.
    bool Return_Running() const { return startTimer > 0 || mainTimer > 0 || endTimer > 0; }
    // Places the card's rectangle at (x, y) of its feed, moving it by (dx, dy).
    void MoveBy(float dx, float dy);
    void PlaceAt(float x, float y);
};
