#pragma once
// The world-space marker over one car, and the camera pivot that every marker faces.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class IRaceHUDCar_Controller : public engine::Component {
public:
    // The transform the markers face; assigned by the race wiring when the race has a camera.
    static inline engine::Func<engine::Transform*()> Return_CameraPivot;

    virtual void Initialize(const std::string& model, const std::string& gameMode,
                            engine::Transform* positionTarget, bool playerTeam, const std::string& element,
                            bool showElementUI, bool teamRace) = 0;
    virtual void OnMirror(bool mirror) = 0;
    virtual void OnRaceStart() = 0;
    virtual void OnRaceEnd() = 0;
    virtual void Set_DistanceScore(float score) = 0;
    virtual void Set_Speed(int speed) = 0;
    virtual void OnHealthChange(int current, int max) = 0;
    virtual void OnRespawn() = 0;
    virtual void Destroy() = 0;
    virtual void OnTeleportIA(engine::Vector3 position) = 0;
    virtual void OnOpenRaceEndCanvas() = 0;
};
