#pragma once
// The splash's links to the publisher's privacy policy and terms of use, opened in the device's browser;
// their block is laid out again after a change of language.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"


class Splash_Privacy : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> container;
    std::string privacyPolicyUrl;
    std::string termsUrl;

    void Start() override;
    void OnDestroy() override;

    void Call_PrivacyPolicy() { Open(privacyPolicyUrl); }
    void Call_Terms() { Open(termsUrl); }
    // One frame later (the texts then hold the new language) the block's layout is rebuilt at once.
    void OnChangeLanguage();

    void Fields(engine::FieldVisitor& v) override;

private:
    // Web addresses only; anything else is logged and not opened.
    static void Open(const std::string& url);
    static engine::Task<void> RebuildNextFrame(engine::Handle<Splash_Privacy> self);
    bool subscribed_ = false;
};
