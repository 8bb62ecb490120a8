/*
 * Area and Place each create a child object with a configured RectTransform, and the other helpers
 * add an image or label on top. `parent` is dereferenced at once, so it must not be null.
 */
#include "engine/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

RectTransform* Area(GameObject* parent, const std::string& name, Share share, float inset) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {share.x0, share.y0};
    rt->anchorMax = {share.x1, share.y1};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    // With stretched anchors the size is relative to the anchored span: a share 200 wide with an
    // inset of 10 gets -20 and ends up 180. The centred pivot splits that evenly between both
    // sides.
    rt->sizeDelta = {-2 * inset, -2 * inset};
    // Applied last, once all the fields it reads are set.
    rt->Apply();
    return rt;
}

Image* Panel(GameObject* parent, const std::string& name, Share share, Color color, bool hits) {
    auto* image = Area(parent, name, share)->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = hits;
    return image;
}

Text* Label(GameObject* parent, const std::string& name, Share share, int size, std::string text) {
    auto* label = Area(parent, name, share)->gameObject()->AddComponent<Text>();
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = {1, 1, 1, 1};
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

RectTransform* Place(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // With anchors and pivot all at the lower left, `pos` is the distance between the two
    // lower-left corners and `size` is absolute.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->Apply();
    return rt;
}

Image* Box(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
    auto* image = Place(parent, name, pos, size)->gameObject()->AddComponent<Image>();
    // Unlike Panel, this leaves `raycastTarget` at the image's default.
    image->color = color;
    return image;
}

}  // namespace engine::ui
