#pragma once
// The loading bar: one registered bar that any module shows, hides or fills through static forwarders,
// which do nothing while no bar is registered.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProgressBar_Controller : public engine::Component {
public:
    static ProgressBar_Controller* instance;

    engine::Handle<engine::ui::CanvasGroup> loadingContainer;
    engine::Handle<engine::ui::Image> loadingSlider;
    engine::Handle<engine::ui::Text> loadingText;
    engine::Handle<engine::ui::Text> loadingTextExtra;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override { instance = this; }
    void OnDisable() override { Unregister(); }
    void OnDestroy() override { Unregister(); }

    static void Do_Define_LoadingProgress(bool state);
    static void Do_Define_LoadingProgress(float loadingProgress, const std::string& loadingString,
                                          const std::string& loadingStringExtra);
    void Define_LoadingProgress(bool state);
    void Define_LoadingProgress(float loadingProgress, const std::string& loadingString, const std::string& loadingStringExtra);

private:
    void Unregister() {
        if (instance == this) instance = nullptr;
    }
};
