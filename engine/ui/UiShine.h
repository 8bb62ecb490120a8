#pragma once
// A shine that sweeps once across an element: a slanted band of light crossing the rectangle from left to
// right over `duration` seconds, drawn only inside the rectangle, then gone until it is played again.

#include "engine/ui/Graphic.h"

namespace engine::ui {

class UiShine : public Graphic {
public:
    float duration = 0.5f;
    // The band's width as a share of the rectangle's width, and its slant (x offset per unit of height).
    float width = 0.25f;
    float slant = 0.5f;
    bool unscaledTime = true;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // 0 at the start of a sweep, 1 at its end.
    float progress() const { return duration > 0 ? time_ / duration : 1; }
    void Advance(float dt);

    void PopulateMesh(UiMesh& mesh) const override;

private:
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine::ui
