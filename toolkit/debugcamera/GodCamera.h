#pragma once
// The developer's free-flying camera with its own controls: steps to move and turn, a slider for the step
// length, a field to jump to a numbered viewpoint and a field to make a loaded scene the active one.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioListener;
class Camera;
class Transform;
}  // namespace engine
namespace engine::ui {
class Canvas;
class InputField;
class Slider;
class Text;
}  // namespace engine::ui

class GodCamera : public engine::Component {
public:
    static inline engine::Handle<GodCamera> instance;
    static inline engine::Event<bool> godCamStateAction;

    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::AudioListener> audioListener;
    engine::Handle<engine::ui::Canvas> canvas;
    // The viewpoint number and the scene name are typed into these; the end of an edit (Enter, or a
    // press elsewhere) jumps to the viewpoint or makes the scene active.
    engine::Handle<engine::ui::InputField> inputField;
    engine::Handle<engine::ui::Slider> movementSlider;
    engine::Handle<engine::ui::Text> movementSpeedText;
    engine::Handle<engine::ui::InputField> sceneField;
    float rotateSpeed = 100;
    std::vector<engine::Handle<engine::Transform>> godCameraPivot;

    void GodCamState(bool state);
    void MoveUp() { Move({0, 1, 0}); }
    void MoveDown() { Move({0, -1, 0}); }
    void MoveLeft() { Move({-1, 0, 0}); }
    void MoveRight() { Move({1, 0, 0}); }
    void MoveForward() { Move({0, 0, 1}); }
    void MoveBackward() { Move({0, 0, -1}); }
    float Return_MovementSpeed() const;
    void Call_MovementSpeed(float value);
    void RotateUp() { Turn({-rotateSpeed, 0, 0}); }
    void RotateDown() { Turn({rotateSpeed, 0, 0}); }
    void RotateLeft() { Turn({0, -rotateSpeed, 0}); }
    void RotateRight() { Turn({0, rotateSpeed, 0}); }
    void GoToPivot(int index);
    void Call_GoToPivot();
    void Call_SetActiveScene();
    void AddPivot(engine::Transform* pivot);
    void RemovePivot(engine::Transform* pivot);

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override { GodCamState(false); }
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void Move(const engine::Vector3& localDirection);
    void Turn(const engine::Vector3& euler);
    void Bind(bool on);
    void OnViewpointEntered(const std::string&) { Call_GoToPivot(); }
    void OnSceneEntered(const std::string&) { Call_SetActiveScene(); }
    // The controls this camera listens to, so that it lets go of the same ones.
    engine::Handle<engine::ui::Slider> boundSlider_;
    engine::Handle<engine::ui::InputField> boundViewpoint_, boundScene_;
};
