#pragma once
// The crash tutorial's scene: two cars on two car displays over a scrolling ground, spinning wheels and
// labels facing the camera, an explosion and a burning car on the animation's events. It runs only during
// the tutorial's first phase, switched by the race tutorial's phase events.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Camera;
class Material;
class ParticleSystem;
class RenderTexture;
class Transform;
class Volume;
}  // namespace engine
class CarDisplay_Manager;

class CrashAnim : public engine::Component {
public:
    CrashAnim();
    ~CrashAnim() override;
    static constexpr uint8_t PHASE = 1;
    // The picture the camera draws for the HUD's tutorial panel, when the scene gives it none.
    static constexpr int PICTURE_WIDTH = 512, PICTURE_HEIGHT = 288;

    template <class T>
    using H = engine::Handle<T>;

    H<engine::Animator> animator;
    H<engine::Camera> cam;
    H<engine::Volume> volume;
    H<engine::ParticleSystem> explosion;
    H<CarDisplay_Manager> carDisplayA, carDisplayB;
    H<engine::Transform> camPivot, uiA, uiB;
    std::string carA = "acunanx", carAElement = "blue";
    std::string carB = "forustang", carBElement = "red";
    H<engine::Material> groundMat;
    std::string groundRef = "_BaseMap";
    float groundSpeed = 5;
    engine::Vector3 wheelsRotation{-500, 0, 0};
    bool activated = false;

    static inline H<CrashAnim> instance;

    static void OnStartTutorialPhase(uint8_t _phase);
    static void OnEndTutorialPhase(uint8_t _phase);
    static void OnDeactivateTutorial();

    void Activate();
    void Deactivate();
    void Call_Effect();
    void Call_Burn();
    void Call_UnBurn();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AssignCars();
    void SpinWheels(CarDisplay_Manager* _display, float _dt);
    void FaceCamera(engine::Transform* _label);
    void SetGroundOffset(engine::Vector2 _offset);
    engine::Vector2 GroundOffset() const;

    // The ground material is shared: its authored offset is put back when the animation stops.
    engine::Vector2 authoredOffset_{0, 0};
    engine::Vector2 offset_{0, 0};
    bool carsSentBack_ = false;
    std::unique_ptr<engine::RenderTexture> picture_;
};

// An empty component of the crash tutorial's scene.
class ShakeAnim : public engine::Component {};
