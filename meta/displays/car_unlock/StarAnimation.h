#pragma once
// One star of the unlock card: after its delay it plays the star sound and grows, turns and fades in by
// its curves.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

namespace engine {
class Object;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

class StarAnimation : public engine::Component {
public:
    engine::Handle<engine::Transform> pivot;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup, starWhiteCanvasGroup;
    engine::Handle<engine::ui::Image> starImage;
    float minDelay = 0.2f, maxDelay = 0.35f;
    engine::AnimationCurve starSizeCurve, starRotCurve, starAlphaCurve, starWhiteAlphaCurve;
    bool show = false;
    float delayTimer = 0, timer = 0;
    bool started = false;

    void Show(engine::Object* _star, float _delay);
    void Hide();
    bool Return_Started() const { return started; }

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

private:
    void Fade(float _alpha, float _white);
};
