/*
 * Shows one modal message at a time on the registered popup and runs the action of the button
 * pressed. `ShowModalInfo` finds the instance, `Show` fills the texts and takes over both actions,
 * and `Answer` closes the message before running the chosen one.
 */
#include "meta/menus/Popup.h"

#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "meta/menus/PopupData.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace {
void Note(const std::string& text, DebugLog_System::DebugLogType type) {
    DebugLog_System::DebugLog("Popup", text, type);
}
}  // namespace

// Registered at creation, so a message asked for in the scene's first frame already finds it.
void Popup::Awake() { instance = engine::Handle<Popup>(this); }

void Popup::Start() { instance = engine::Handle<Popup>(this); }

void Popup::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void Popup::ShowModalInfo(PopupData _data) {
    Popup* popup = instance.get();
    // Without a popup the message is only logged and neither of its actions runs.
    if (!popup) {
        Note("No popup to show \"" + _data.title + "\": " + _data.body, DebugLog_System::DebugLogType::Error);
        return;
    }
    popup->Show(_data);
}

void Popup::Show(PopupData& data) {
    // The replaced message's actions are dropped without being run.
    if (open_ && (onOkCall || onCancelCall))
        Note("\"" + data.title + "\" replaces an open message and its actions",
             DebugLog_System::DebugLogType::Warning);
    if (titleText) titleText->SetText(data.title);
    if (bodyText) bodyText->SetText(data.body);
    if (okButtonText) okButtonText->SetText(data.okText);
    onOkCall = std::move(data.onOkCall);
    onCancelCall = std::move(data.onCancelCall);
    if (adImage) adImage->SetActive(data.hasVideoReward);
    open_ = true;
    if (canvasController) canvasController->Define_CanvasState(true);
    // Tests the member, since the action was moved out of `data` above. A message without a cancel
    // action shows no cancel button.
    if (cancelButton) cancelButton->SetActive(static_cast<bool>(onCancelCall));
}

void Popup::Call_OnOk() { Answer(onOkCall); }

void Popup::Call_OnCancel() { Answer(onCancelCall); }

void Popup::Answer(std::function<void()>& action) {
    // Taking the action out first means a second tap finds nothing to run. Closing before the call
    // lets the action open a new message, which a later `Close` would hide again.
    std::function<void()> run = std::exchange(action, {});
    Close();
    if (run) run();
}

void Popup::Close() {
    open_ = false;
    if (canvasController) canvasController->Define_CanvasState(false);
}

void Popup::Fields(engine::FieldVisitor& v) {
    v("canvasController", canvasController);
    v("titleText", titleText);
    v("bodyText", bodyText);
    v("okButtonText", okButtonText);
    v("cancelButton", cancelButton);
    v("adImage", adImage);
}

ENGINE_REGISTER(engine::Component, Popup)
