/*
 * Gives each graphic a rectangle on Awake, and answers whether a point hits it and in what colour
 * it is drawn, taking the groups and masks above it into account.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Fields(FieldVisitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
    v("material", material_);
}

void Graphic::SetMaterial(Material* material) { material_ = Handle<Material>(material); }

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(const Vector2& point) const {
    if (!isActiveAndEnabled() || !raycastTarget) return false;
    RectTransform* rt = rectTransform();
    // Without a rectangle nothing can be hit; the checks that look beyond this object come last.
    if (!rt || !rt->ContainsWorldPoint(point)) return false;
    return CanvasGroup::AllowsRaycasts(gameObject()) && RectMask2D::PassesMasks(gameObject(), point);
}

Color Graphic::drawnColor() const {
    Color c = Multiply(color, tint);
    if (const Material* m = material()) c = Multiply(c, m->color());
    // Groups fade alpha alone: 0.8 under an effective group alpha of 0.5 is drawn at 0.4.
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

}  // namespace engine::ui
