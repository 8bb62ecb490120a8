#include "meta/splash/MenuBase_Splash.h"

#include "engine/core/TypeRegistry.h"
#include "meta/splash/Splash_LoadingBar.h"
#include "meta/splash/Splash_Privacy.h"

void MenuBase_Splash::Start() {
    if (Splash_LoadingBar* bar = loadingBar.get()) {
        onProgress.Add(bar, &Splash_LoadingBar::SliderProgress);
        subscribed_ = loadingBar;
    }
}

// The splash lives for the run; taken off the progress event only so that a removed splash is never called.
void MenuBase_Splash::OnDestroy() {
    if (Splash_LoadingBar* bar = subscribed_.get()) onProgress.Remove(bar, &Splash_LoadingBar::SliderProgress);
    subscribed_.reset();
}

void MenuBase_Splash::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("loadingBar", loadingBar);
    v("privacy", privacy);
}

ENGINE_REGISTER(engine::Component, MenuBase_Splash)
