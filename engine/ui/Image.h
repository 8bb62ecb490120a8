#pragma once
// An interface element showing a sprite (or plain colour): simple, or filled part-way horizontally,
// vertically or radially for bars, wipes and timers.

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right (or
    // left for 90°), 2 top, 3 left.

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Draws the sprite at its own proportions, as large as fits and centred in the rectangle.
    bool preserveAspect = false;

    void Fields(FieldVisitor& v) override;

    Object* sprite() const { return sprite_.get(); }
    void SetSprite(Object* sprite) { sprite_ = Handle<Object>(sprite); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void PopulateMesh(UiMesh& mesh) const override;
    const Object* mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void PopulateRadial(UiMesh& mesh, const Rect& r, const Color& c) const;

    Handle<Object> sprite_;
    float fillAmount_ = 1;
};

// How textures and sprite sizes are read once a drawing back end knows its sprite class.
struct SpriteInfo {
    // The renderer's texture the sprite shows.
    const Object* texture = nullptr;
    int width = 0, height = 0;
    Vector2 size{0, 0};
    Vector2 uvMin{0, 0}, uvMax{1, 1};
};
using SpriteInfoReader = SpriteInfo (*)(const Object* sprite);
void SetSpriteInfoReader(SpriteInfoReader reader);
SpriteInfo ReadSpriteInfo(const Object* sprite);

}  // namespace engine::ui
