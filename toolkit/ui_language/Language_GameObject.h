#pragma once
// A scene object that is active only in one language; a later change to its language switches it on again.

#include <string>

#include "engine/core/Component.h"

class Language_GameObject : public engine::Component {
public:
    std::string targetLanguage;
    std::string _language;

    void Fields(engine::FieldVisitor& v) override { v("targetLanguage", targetLanguage); }
    void Start() override;
    void OnDestroy() override;
    void UpdateValue();

private:
    bool registered_ = false;
};
