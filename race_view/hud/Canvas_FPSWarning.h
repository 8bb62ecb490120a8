#pragma once
// The frame-rate warning: slows the game to a stop and offers the options or a way to continue.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"

class Canvas_FPSWarning : public engine::Component {
public:
    static constexpr float START_TIME_SCALE = 0.35f;

    engine::Handle<CanvasController> canvasController;
    engine::Handle<CustomButton_Controller> optionsButton, continueButton;
    float nextTimeScale = 0;
    engine::Delegate<void()> onOpenOptions;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override { BindButtons(false); }
    void Update() override { TimeStop_Step(); }

    void Show_Warning(engine::Delegate<void()> openOptions);
    void TimeStop_Step();
    void Call_OptionsOpened();
    void Call_Continue();

private:
    void BindButtons(bool on);
    void Close(float timeScale);
};
