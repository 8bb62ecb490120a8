#pragma once
// The root of one track's visual scene: both driving directions, the lighting, the culled scenery, the
// knock-down props' looks and the tunnel lights, with the track states the world visuals put it in.
#include "engine/core/GameObject.h"
#include "race/presentation/IRaceVisuals_SceneReferences.h"

namespace engine {
class Scene;
}
class LightEnviroment_Manager;
class TriggerCulling_System;
class VisualTunnel_Controller;
class VisualsTrack_Controller;

class RaceVisuals_SceneReferences : public IRaceVisuals_SceneReferences {
public:
    engine::Handle<LightEnviroment_Manager> lightEnviroment;
    engine::Handle<engine::GameObject> collidablesContainer;
    engine::Handle<VisualTunnel_Controller> tunnel;
    engine::Scene* scene = nullptr;
    engine::Handle<VisualsTrack_Controller> currentTrack;

    // `enable`: the chain's first track; `enableTrackEnd`: its last.
    void Set_CurrentTrack(bool enable, bool inverse, bool enableTrackEnd);
    void EnableTrack(bool inverse, bool lerpLightIntensity);
    void DisableTrack();
    void Initialize_TriggerCulling(bool inverse, bool isFirstTrack);
    void EnableVisualLine();
    void EnableTrackEnd();
    void DisableTrackEnd();
    VisualsTrack_Controller* Return_CurrentTrack() const { return currentTrack.get(); }

    LightEnviroment_Manager* Light() const { return lightEnviroment.get(); }
    TriggerCulling_System* Culling() const;
    void Fields(engine::FieldVisitor& v) override;

private:
    static void Show(IVisualsTrack_Controller* direction, bool on);
};
