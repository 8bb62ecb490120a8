/*
 * The constructor builds the whole panel from UI objects: a canvas with its own sorting order, a
 * backdrop, a title and a row of buttons, placed by anchors as shares of the screen. A click goes
 * through Press to the callback of its choice. ButtonLeft serves both the layout and ButtonCentre,
 * so the reported centres follow the drawn buttons.
 */
#include "engine/sdk/ServicePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {
namespace {
// Button sizes as shares of the screen, so the panel reads the same at any resolution.
constexpr float kButtonWidth = 0.3f, kButtonHeight = 0.15f, kButtonFoot = 0.08f;

ui::RectTransform* Rect(GameObject* go, Vector2 anchorMin, Vector2 anchorMax) {
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    // With no extra size and no offset, the edges lie exactly on the anchors.
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
    rt->Apply();
    return rt;
}

ui::Text* Label(GameObject* parent, const std::string& text, int size, Color color) {
    auto* go = GameObject::Create("Label", parent->transform());
    Rect(go, {0, 0}, {1, 1});
    auto* t = go->AddComponent<ui::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = ui::TextAnchor::MiddleCenter;
    // The text takes no pointer hits, which leaves a click on a label to the button image behind
    // it.
    t->raycastTarget = false;
    return t;
}

// The space left over is split evenly around the buttons: two give gaps of 0.4 / 3, about 0.133,
// and left edges at 0.133 and 0.567. Three still fit with gaps of 0.025; from four on the gap is
// negative and they overlap.
float ButtonLeft(size_t index, size_t count) {
    const float gap = (1.0f - kButtonWidth * static_cast<float>(count)) / static_cast<float>(count + 1);
    return gap + static_cast<float>(index) * (kButtonWidth + gap);
}
}  // namespace

ServicePanel::ServicePanel(const std::string& title, Color backdrop, std::vector<Choice> choices)
    : choices_(std::move(choices)) {
    // Outside the game's scenes: it stays through their loads and unloads, and needs none to exist.
    GameObject* root = GameObject::Create("Service Panel", SceneManager::DontDestroyOnLoadScene());
    root_ = root;
    Rect(root, {0, 0}, {1, 1});
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    root->AddComponent<ui::GraphicRaycaster>();
    auto* back = GameObject::Create("Backdrop", root->transform());
    Rect(back, {0, 0}, {1, 1});
    back->AddComponent<ui::Image>()->color = backdrop;
    auto* heading = GameObject::Create("Title", root->transform());
    Rect(heading, {0.05f, 0.5f}, {0.95f, 0.9f});
    Label(heading, title, 24, {1, 1, 1, 1});
    for (size_t i = 0; i < choices_.size(); ++i) {
        auto* go = GameObject::Create("Button " + choices_[i].label, root->transform());
        const float left = ButtonLeft(i, choices_.size());
        Rect(go, {left, kButtonFoot}, {left + kButtonWidth, kButtonFoot + kButtonHeight});
        go->AddComponent<ui::Image>()->color = {0.95f, 0.95f, 0.95f, 1};
        auto* button = go->AddComponent<ui::Button>();
        // The handler keeps the panel's address and an index, so the panel must stay where it was
        // built and choices_ must keep its order.
        button->onClick.Add([this, i] { Press(i); });
        Label(go, choices_[i].label, 18, {0.05f, 0.05f, 0.05f, 1});
    }
}

ServicePanel::~ServicePanel() {
    // The root may already be gone, so it is looked up before it is destroyed.
    if (GameObject* root = root_.get()) Destroy(root);
}

Vector2 ServicePanel::ButtonCentre(size_t index) const {
    const float w = static_cast<float>(ui::Display::width()), h = static_cast<float>(ui::Display::height());
    // On a 1000 by 500 display the first of two buttons has its centre at about (283, 77.5).
    const float x = ButtonLeft(index, choices_.size()) + kButtonWidth / 2;
    return {x * w, (kButtonFoot + kButtonHeight / 2) * h};
}

void ServicePanel::Press(size_t index) {
    if (index >= choices_.size() || !choices_[index].onPress) return;
    // The press may end the panel itself: call a copy.
    auto onPress = choices_[index].onPress;
    onPress();
}

}  // namespace engine::sdk
