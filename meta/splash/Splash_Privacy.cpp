/*
 * Rebuilds the link block one frame after each language change and opens its links through a check
 * of the address. The subscription made in Start lasts until OnDestroy.
 */
#include "meta/splash/Splash_Privacy.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_System.h"

void Splash_Privacy::Start() {
    Language_System::onLanguageChangeAction.Add(this, &Splash_Privacy::OnChangeLanguage);
    subscribed_ = true;
}

// The block lives for the run; taken off the event only so that a removed block is never called.
void Splash_Privacy::OnDestroy() {
    // OnDestroy can come without a Start, and then there is nothing to remove.
    if (subscribed_) Language_System::onLanguageChangeAction.Remove(this, &Splash_Privacy::OnChangeLanguage);
    subscribed_ = false;
}

void Splash_Privacy::OnChangeLanguage() { RebuildNextFrame(engine::Handle<Splash_Privacy>(this)); }

// Takes a handle, not this, because the component may be destroyed while the coroutine waits; the
// handle is therefore tested again after the wait.
engine::Task<void> Splash_Privacy::RebuildNextFrame(engine::Handle<Splash_Privacy> self) {
    co_await engine::NextFrame();
    if (!self) co_return;
    if (engine::ui::RectTransform* rect = self->container.get())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void Splash_Privacy::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        DebugLog_System::DebugLog("Splash", "Not a web address, not opened: \"" + url + "\"",
                                  DebugLog_System::DebugLogType::Error);
        return;
    }
    engine::Application::OpenURL(url);
}

void Splash_Privacy::Fields(engine::FieldVisitor& v) {
    v("container", container);
    v("privacyPolicyUrl", privacyPolicyUrl);
    v("termsUrl", termsUrl);
}

ENGINE_REGISTER(engine::Component, Splash_Privacy)
