#pragma once
// Particles drawn in the interface: one image (a sprite, or plain colour) thrown from the centre of the
// element's rectangle in timed bursts, each particle flying, shrinking and fading over its life. `Play`
// starts a run, `Stop` ends it at once; `onComplete` is raised when a played run has emitted every burst
// and its last particle has died, so a caller waiting for the effect always hears back.

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class UiParticles : public Graphic {
public:
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 0;
        void Fields(FieldVisitor& v);
    };

    std::vector<Burst> bursts;
    float lifetime = 0.4f;
    // Speed in canvas units per second along `direction`, spread by up to `spreadDegrees` either side.
    float speed = 200;
    Vector2 direction{0, 1};
    float spreadDegrees = 30;
    float startSize = 16, endSize = 4;
    // Pause menus and HUD effects run on real time while the game's clock stands.
    bool unscaledTime = true;
    bool playOnEnable = false;

    Event<> onComplete;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Object* sprite() const { return sprite_.get(); }
    void SetSprite(Object* s) { sprite_ = Handle<Object>(s); }

    void Play();
    // Ends the run and clears its particles without raising `onComplete`.
    void Stop();
    bool isPlaying() const { return playing_; }
    int liveCount() const { return static_cast<int>(particles_.size()); }
    // Advances the run by `dt` seconds (what each frame does with its own frame time).
    void Advance(float dt);

    void PopulateMesh(UiMesh& mesh) const override;
    const Object* mainTexture() const override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0;
    };
    void Emit(int count);
    float NextUnit();

    Handle<Object> sprite_;
    std::vector<Particle> particles_;
    size_t nextBurst_ = 0;
    float clock_ = 0;
    bool playing_ = false;
    uint32_t seed_ = 1;
};

}  // namespace engine::ui
