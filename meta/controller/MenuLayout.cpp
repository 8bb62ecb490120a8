/*
 * Builds menu pieces as child objects, each helper resting on a simpler one: a button is a panel
 * with a label inside, and panels and labels both start as an anchored area. Size and place come
 * from anchor shares alone, so the pieces follow their parent when it is resized.
 */
#include "meta/controller/MenuLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace menu_layout {

engine::ui::RectTransform* Area(engine::GameObject* parent, const std::string& name, engine::Vector2 min,
                                engine::Vector2 max) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->anchorMin = min;
    rt->anchorMax = max;
    rt->pivot = {0.5f, 0.5f};
    // Zero offset and zero extra size make the rectangle exactly its anchor span. In a parent of
    // 1920 by 1080, min {0.1, 0.18} and max {0.9, 0.26} give 1536 by 86.4 units.
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
    rt->Apply();
    return rt;
}

engine::ui::RectTransform* Fill(engine::GameObject* parent, const std::string& name) {
    return Area(parent, name, {0, 0}, {1, 1});
}

engine::ui::Image* Panel(engine::GameObject* parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                         engine::Color color) {
    auto* image = Area(parent, name, min, max)->gameObject()->AddComponent<engine::ui::Image>();
    image->color = color;
    return image;
}

engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, int fontSize, engine::Color color) {
    auto* text = Fill(parent, name)->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

engine::ui::Button* TextButton(engine::GameObject* parent, const std::string& name, engine::Vector2 min,
                               engine::Vector2 max, engine::Color color, const std::string& textCode, int fontSize) {
    engine::ui::Image* face = Panel(parent, name, min, max, color);
    auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
    // The label has to stay the first child of the face, because the popup's set-up fetches it
    // again with GetChild(0).
    engine::ui::Text* text = Label(face->gameObject(), "Text", fontSize, {1, 1, 1, 1});
    auto* language = text->gameObject()->AddComponent<Text_Controller>();
    language->text = engine::Handle<engine::ui::Text>(text);
    language->textCode = textCode;
    return button;
}

}  // namespace menu_layout
