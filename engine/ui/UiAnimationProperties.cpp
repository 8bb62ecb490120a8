// The interface properties that animation clips can drive, registered when the module loads.
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {
// Wraps a setter for component C into one that takes a game object. The component is looked up
// each time a value is applied, so it may be added or removed during play; an object without it is
// left alone.
template <class C, class F>
void Register(const std::string& name, F apply) {
    AnimationClip::RegisterProperty(name, [apply](GameObject& g, float v) {
        if (C* c = g.GetComponent<C>()) apply(*c, v);
    });
}

// Each channel is a property of its own, so a clip can fade alpha without touching the other
// three.
template <class G>
void RegisterColor(const std::string& type) {
    Register<G>(type + ".color.r", [](G& g, float v) { g.color.r = v; });
    Register<G>(type + ".color.g", [](G& g, float v) { g.color.g = v; });
    Register<G>(type + ".color.b", [](G& g, float v) { g.color.b = v; });
    Register<G>(type + ".color.a", [](G& g, float v) { g.color.a = v; });
}

// The constant exists only so that its initialiser runs the registrations during static
// initialisation.
const bool registered = [] {
    Register<CanvasGroup>("CanvasGroup.alpha", [](CanvasGroup& c, float v) { c.alpha = v; });
    // Fill goes through its setter, while the other properties here write their fields directly.
    Register<Image>("Image.fillAmount", [](Image& i, float v) { i.SetFillAmount(v); });
    RegisterColor<Image>("Image");
    RegisterColor<Text>("Text");
    Register<RectTransform>("RectTransform.anchoredPosition.x", [](RectTransform& r, float v) { r.anchoredPosition.x = v; });
    Register<RectTransform>("RectTransform.anchoredPosition.y", [](RectTransform& r, float v) { r.anchoredPosition.y = v; });
    Register<RectTransform>("RectTransform.sizeDelta.x", [](RectTransform& r, float v) { r.sizeDelta.x = v; });
    Register<RectTransform>("RectTransform.sizeDelta.y", [](RectTransform& r, float v) { r.sizeDelta.y = v; });
    return true;
}();
}  // namespace
}  // namespace engine::ui
