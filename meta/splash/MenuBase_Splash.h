#pragma once
// The first screen: the boot's overall progress on a bar with a percentage, the tap-to-start prompt once
// the progress is exactly 100, and the privacy and terms links.

#include "engine/core/Event.h"
#include "meta/menus/MenuBase.h"

class Splash_LoadingBar;
class Splash_Privacy;

class MenuBase_Splash : public MenuBase {
public:
    // The boot's overall progress, 0 to 100.
    static inline engine::Event<float> onProgress;

    engine::Handle<Splash_LoadingBar> loadingBar;
    engine::Handle<Splash_Privacy> privacy;
    engine::Event<> onTapToStartAction;

    static void OnProgress(float _progress) { onProgress.Invoke(_progress); }
    // The prompt's button.
    void Call_TapToStart() { onTapToStartAction.Invoke(); }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Handle<Splash_LoadingBar> subscribed_;
};
