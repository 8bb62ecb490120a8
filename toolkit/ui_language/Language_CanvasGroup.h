#pragma once
// A canvas group shown only for one language; it keeps following language changes while disabled.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class Language_CanvasGroup : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    std::string targetLanguage;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::string _language;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnDestroy() override { Unregister(); }
    void UpdateValue();

private:
    void Register();
    void Unregister();
};
