#pragma once
// Small helpers the HUD's canvases share: alphas, fills and icons on widgets that may be missing, clamping,
// and the frame times the canvases run on.
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hud {

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline void SetAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

inline void SetFill(const engine::Handle<engine::ui::Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

inline float Fill(const engine::Handle<engine::ui::Image>& image) { return image ? image->fillAmount() : 0; }

// An icon looked up by name (an element's): shown with its sprite, and not at all when there is none, where
// a plain image would draw a blank square.
inline void ShowIcon(const engine::Handle<engine::ui::Image>& image, engine::Object* sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

// Whether a name from the race set-up (a model, a boss) may become part of a bundle's name: letters, digits,
// blanks, '_' and '-' only, so it can never reach outside the bundles' folder.
inline bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == ' ' || c == '_' || c == '-')) return false;
    return true;
}

// Animations that must keep running while the race's clock stands.
inline float RealDelta() { return engine::Time::unscaledDeltaTime(); }

}  // namespace hud
