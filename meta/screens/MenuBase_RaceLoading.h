#pragma once
// The screen shown while a race loads: the world, the track and the race number, an animated picture of the
// track travelling across the screen with a flash and an effect, and a random tip.

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "meta/menus/MenuBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class FlashTween;
class Text_Controller;

class MenuBase_RaceLoading : public MenuBase {
public:
    engine::Handle<engine::ui::RectTransform> worldTextRect;
    engine::Handle<Text_Controller> worldText;
    engine::Handle<Text_Controller> trackText;
    engine::Handle<engine::ui::RectTransform> raceTextRect;
    engine::Handle<engine::ui::Text> raceText;
    engine::Handle<engine::ui::Image> renderImageA, renderImageB;
    engine::Handle<engine::Transform> pivotA, pivotB, mainPivot;
    engine::Handle<engine::ui::CanvasGroup> renderACanvasGroup, renderBCanvasGroup;
    engine::Handle<engine::ui::CanvasGroup> backgroundCanvasGroup, splashGlowCanvasGroup;
    engine::Handle<FlashTween> flashTween;
    engine::Handle<engine::GameObject> vfx;
    engine::Handle<Text_Controller> tipText;
    float timeMultiplier = 1.25f;
    float swapTime = 0.5f;
    float flashTweenTime = 0.5f;
    float vfxTime = 1.0f;
    engine::AnimationCurve pivotPosLerpCurve, pivotRotYCurve, pivotScaleCurve, backgroundAlpha, splashGlowAlphaCurve;
    int totalTips = 3;
    float timer = 0;

    void ApplyData(const std::string& _world, int _track, int _race);
    void ApplyTip();
    void ResetVisuals();
    void Play();
    // The tip code of tip `_number`.
    static std::string Return_TipCode(int _number) { return "raceLoading_Tip_" + std::to_string(_number); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Animate(float previous);
};
