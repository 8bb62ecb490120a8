#pragma once
// The one modal popup of the meta game: a title, a body, an OK button and, when the message has a cancel
// action, a Cancel button; a video badge marks a message that offers a rewarded video. A new message
// replaces the one on screen, texts and actions.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}
class CanvasController;
class PopupData;

class Popup : public engine::Component {
public:
    static inline engine::Handle<Popup> instance;

    engine::Handle<CanvasController> canvasController;
    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::Text> bodyText;
    engine::Handle<engine::ui::Text> okButtonText;
    engine::Handle<engine::GameObject> cancelButton;
    engine::Handle<engine::GameObject> adImage;
    std::function<void()> onOkCall;
    std::function<void()> onCancelCall;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the message on the popup of the scene; logged and dropped when there is none.
    static void ShowModalInfo(PopupData _data);
    void Call_OnOk();
    void Call_OnCancel();
    void Close();
    bool isOpen() const { return open_; }

    void Fields(engine::FieldVisitor& v) override;

private:
    void Show(PopupData& data);
    // Closes, then runs the button's action: an action that shows another message leaves that one open.
    void Answer(std::function<void()>& action);

    bool open_ = false;
};
