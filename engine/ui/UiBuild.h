#pragma once
// Builds interface objects in code: rectangles that stretch over a share of their parent (so a layout fits
// any screen shape), or stand at a fixed place and size in it, plain images and labels in them.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Image;
class RectTransform;
class Text;

// The share of the parent a rectangle covers: corners as fractions of the parent's width and height, from
// the lower left.
struct Share {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

// A rectangle over `share` of `parent`, inset by `inset` pixels on every side.
RectTransform* Area(GameObject* parent, const std::string& name, Share share, float inset = 0);
// An image of one colour over the area; it catches pointers only when `hits` is set.
Image* Panel(GameObject* parent, const std::string& name, Share share, Color color, bool hits = false);
// A label over the area: white, centred, at `size` points; it never catches pointers.
Text* Label(GameObject* parent, const std::string& name, Share share, int size, std::string text = {});

// A rectangle anchored at its parent's lower-left corner, at `pos` with `size` (in the parent's units).
RectTransform* Place(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size);
// An image of one colour over such a rectangle.
Image* Box(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color);

}  // namespace engine::ui
