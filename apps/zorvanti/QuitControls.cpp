#include "apps/zorvanti/QuitControls.h"

#include "engine/core/Log.h"
#include "engine/input/SdlInputSource.h"

using engine::KeyCode;

void QuitControls::Update() {
    if (injected == Injected::None || ++frames_ != injectAtFrame) return;
    // Pressed and let go within one frame: the input layer must still see the press in the next one.
    const bool queued = injected == Injected::Escape ? engine::SdlInputSource::InjectKey(KeyCode::Escape, true) &&
                                                           engine::SdlInputSource::InjectKey(KeyCode::Escape, false)
                                                     : engine::SdlInputSource::InjectWindowClose();
    if (!queued) engine::Log::Error("the window's event queue refused the test's quit event");
}
