/*
 * Builds a UI tree from the parent down: every rectangle made here comes from Node, which hangs a
 * new object under the given parent and copies a Place into its RectTransform. The other builders
 * add their graphic, canvas or controller to that object and return the component, so a caller
 * wires it up or nests more under its gameObject(). Controllers are linked to their targets
 * through handles made by H. No state is kept between calls, but a parent must exist before its
 * children.
 */
#pragma once
// Building blocks of the race HUD's template: rectangles placed in their parents, images, bars, labels,
// canvas groups, touch buttons, layers and localised texts.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace hud_build {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

// Deduces the handle's type from the pointer. Name the type explicitly where a list holds handles
// to a base class, as Button does with ui::Graphic.
template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

// Where a rectangle sits in its parent: anchors (one point, or min and max), pivot, position and size.
struct Place {
    // At and Full fill these fields by position, so reordering them would silently swap values of
    // the same type. The defaults give a 100 by 100 box centred in the parent.
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{0, 0}, size{100, 100};
};
// One point serves as both anchors, so the rectangle keeps the given size instead of stretching
// with its parent.
inline Place At(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) { return {anchor, anchor, pivot, position, size}; }
// The anchors lie on the parent's opposite corners and the size adds nothing, so the rectangle
// covers its parent.
inline Place Full() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

inline const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kPanel{0.08f, 0.1f, 0.16f, 0.8f};
const Color kHealth{0.2f, 0.85f, 0.3f, 1}, kDamage{0.95f, 0.2f, 0.15f, 1}, kNitro{0.1f, 0.7f, 1, 1};
const Color kButton{1, 1, 1, 0.35f}, kBrake{0.95f, 0.25f, 0.2f, 0.5f}, kSkill{0.1f, 0.7f, 1, 0.75f};

inline GameObject* Node(GameObject* parent, const std::string& name, const Place& p) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.position;
    rt->sizeDelta = p.size;
    return go;
}

// Images let the pointer through unless `hits` is set, so decoration laid over a button does not
// take its touches.
inline ui::Image* Img(GameObject* parent, const std::string& name, const Place& p, Color c, bool hits = false) {
    auto* image = Node(parent, name, p)->AddComponent<ui::Image>();
    image->color = c;
    image->raycastTarget = hits;
    return image;
}

// A bar filled from the left.
inline ui::Image* Bar(GameObject* parent, const std::string& name, const Place& p, Color c, float fill = 1) {
    ui::Image* image = Img(parent, name, p, c);
    image->type = ui::Image::Type::Filled;
    image->fillMethod = ui::Image::FillMethod::Horizontal;
    image->SetFillAmount(fill);
    return image;
}

// Takes no pointer hits, so a caption covering a button leaves the touch to the image beneath it.
// Text wider than its rectangle runs over the edge instead of wrapping.
inline ui::Text* Label(GameObject* parent, const std::string& name, const Place& p, const std::string& text, int size,
                ui::TextAnchor align = ui::TextAnchor::MiddleCenter, Color c = kWhite) {
    auto* label = Node(parent, name, p)->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = align;
    label->color = c;
    label->raycastTarget = false;
    label->horizontalOverflow = ui::Text::HorizontalWrap::Overflow;
    return label;
}

// Adds the group to an existing object rather than making a node, so it can sit beside a canvas or
// controller already there.
inline ui::CanvasGroup* Group(GameObject* go, float alpha = 1) {
    auto* g = go->AddComponent<ui::CanvasGroup>();
    g->alpha = alpha;
    return g;
}

// A touch button: an image that takes the pointer and a game button that tints and shrinks it.
inline CustomButton_Controller* Button(GameObject* parent, const std::string& name, const Place& p, Color c,
                                const std::string& caption = {}) {
    ui::Image* image = Img(parent, name, p, c, true);
    auto* button = image->gameObject()->AddComponent<CustomButton_Controller>();
    button->images.push_back(H<ui::Graphic>(image));
    // Both tints scale the colour and keep its alpha: kBrake's red of 0.95 becomes 0.665 when
    // highlighted and 0.38 when blocked, still at alpha 0.5.
    button->highlightedColors.push_back({c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a});
    button->blockedColors.push_back({c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, c.a});
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // caption with "HUD_" further in is shown as it stands. An empty caption gets no label at all.
    if (caption.rfind("HUD_", 0) == 0) {
        // A text code, shown in the player's language.
        ui::Text* label = Label(image->gameObject(), "Label", Full(), caption, 28);
        auto* text = label->gameObject()->AddComponent<Text_Controller>();
        text->text = H(label);
        text->textCode = caption;
    } else if (!caption.empty()) {
        Label(image->gameObject(), "Label", Full(), caption, 28);
    }
    return button;
}

// A layer of its own: a nested canvas the layer's controller switches.
inline CanvasController* Layer(GameObject* parent, const std::string& name, int order) {
    GameObject* go = Node(parent, name, Full());
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = order;
    auto* controller = go->AddComponent<CanvasController>();
    controller->canvas = H(canvas);
    return controller;
}

// Unlike Layer, it adds no canvas: the controller is given a canvas group on the same object, and
// its `canvas` is not set here.
inline CanvasController* SubGroup(GameObject* parent, const std::string& name, const Place& p = Full()) {
    GameObject* go = Node(parent, name, p);
    auto* controller = go->AddComponent<CanvasController>();
    controller->canvasGroup = H(Group(go));
    return controller;
}

// Starts empty and without a text code; the caller sets the code on the returned controller.
inline Text_Controller* Localised(GameObject* parent, const std::string& name, const Place& p, int size, Color c) {
    ui::Text* text = Label(parent, name, p, "", size, ui::TextAnchor::MiddleCenter, c);
    auto* controller = text->gameObject()->AddComponent<Text_Controller>();
    controller->text = H(text);
    return controller;
}


}  // namespace hud_build
