/*
 * Builds a small canvas with two captioned input fields and hands it to the camera object. Build
 * goes from the outside in: root canvas, backing panel, then the rows, whose captions and fields
 * are placed by Hang from their parent's upper-left corner. The camera gets the canvas and fields
 * before it is switched off and on, and the root's visibility is set last, from the camera's state
 * after that switch.
 */
#include "apps/zorvanti/FreeCameraPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toolkit/debugcamera/GodCamera.h"

using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// A rectangle hung from its parent's upper-left corner: `at` is its own upper-left corner, y downwards.
RectTransform* Hang(engine::GameObject* go, Vector2 at, Vector2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    // Anchored positions grow upwards, so y is negated: the panel's {8, 8} becomes (8, -8), 8
    // units below the parent's top edge.
    rt->anchoredPosition = {at.x, -at.y};
    rt->sizeDelta = size;
    rt->Apply();
    return rt;
}

engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    Hang(go, at, size);
    auto* text = go->AddComponent<engine::ui::Text>();
    text->fontSize = 13;
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    // Text takes no presses, so one on a field's text reaches the image behind it, which is the
    // field's target graphic.
    text->raycastTarget = false;
    return text;
}

// One row: a caption and, to its right, a white field with dark text.
engine::ui::InputField* Row(engine::GameObject* panel, const std::string& caption, float y) {
    Label(panel, caption, {6, y}, {58, 26})->SetText(caption);
    auto* back = engine::GameObject::Create(caption + " Field", panel->transform());
    // The caption ends at 6 + 58 = 64, so the field starts 2 units after it and ends at 144, 6
    // short of the panel's width of 150.
    Hang(back, {66, y}, {78, 26});
    auto* image = back->AddComponent<engine::ui::Image>();
    auto* field = back->AddComponent<engine::ui::InputField>();
    field->SetTargetGraphic(image);
    engine::ui::Text* text = Label(back, "Text", {4, 0}, {70, 26});
    text->color = {0.1f, 0.1f, 0.1f, 1};
    field->SetTextComponent(text);
    return field;
}

}  // namespace

engine::ui::Canvas* FreeCameraPanel::Build(GodCamera& god, engine::Scene* scene) {
    // An event system that is already current is kept; a second one is not added.
    if (!engine::ui::EventSystem::current())
        engine::GameObject::Create("EventSystem", scene)->AddComponent<engine::ui::EventSystem>();
    auto* root = engine::GameObject::Create("Free Camera Panel", scene);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 10;
    root->AddComponent<engine::ui::GraphicRaycaster>();
    auto* panel = engine::GameObject::Create("Panel", root->transform());
    Hang(panel, {8, 8}, {kWidth, kHeight});
    panel->AddComponent<engine::ui::Image>()->color = {0.05f, 0.08f, 0.12f, 0.8f};
    engine::ui::InputField* viewpoint = Row(panel, "Viewpoint", 6);
    viewpoint->contentType = engine::ui::InputField::ContentType::IntegerNumber;
    // The first row ends at 6 + 26 = 32, so 40 leaves a gap of 8; this row ends at 66, 6 above the
    // panel's bottom edge at 72.
    engine::ui::InputField* sceneName = Row(panel, "Scene", 40);
    god.canvas = canvas;
    god.inputField = viewpoint;
    god.sceneField = sceneName;
    // Switched off and on again, the camera listens to the fields it was just given.
    god.SetEnabled(false);
    god.SetEnabled(true);
    // With no `cam`, or with one that is off, the panel starts hidden.
    root->SetActive(god.cam && god.cam->enabled());
    return canvas;
}
