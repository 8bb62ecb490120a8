#pragma once
// Small helpers the screens share: a label showing a text code (and following language changes), names in
// lower case, and an immediate layout rebuild of a rectangle that may be missing.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class CanvasGroup;
class RectTransform;
}
class Text_Controller;

namespace screens {

void ShowCode(const engine::Handle<Text_Controller>& label, const std::string& code);
std::string Lower(std::string text);
void Rebuild(const engine::Handle<engine::ui::RectTransform>& rect);
// Puts an object at a local position; an interface rectangle keeps it by its anchored position, which its
// layout places it from.
void PlaceLocal(engine::Transform* transform, const engine::Vector3& local);
void PlaceWorld(engine::Transform* transform, const engine::Vector3& world);
// Animation steps on parts that may be missing: a group's alpha, a group's whole state (shown and taking
// input, or neither), a uniform scale.
void SetAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha);
void SetOpen(const engine::Handle<engine::ui::CanvasGroup>& group, bool open);
void SetScale(const engine::Handle<engine::Transform>& transform, float scale);
// Whether a clock that went from `previous` to `now` this frame passed `at`.
inline bool Crossed(float previous, float now, float at) { return previous < at && at <= now; }

}  // namespace screens
