/*
 * Moves one track's scene between its states by driving the two direction controllers, the
 * culling, the light environment and the tunnel lights together. Set_CurrentTrack chooses the
 * controller kept in currentTrack, and the line and track-end calls act on that one, so they do
 * nothing until it is set. EnableTrack and DisableTrack change what is shown but leave
 * currentTrack as it was. References are tested before use, so a scene with some of them empty
 * still runs the rest.
 */
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/LODGroup.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"

ENGINE_REGISTER(engine::Component, RaceVisuals_SceneReferences)

TriggerCulling_System* RaceVisuals_SceneReferences::Culling() const {
    // Null comes back both for an empty reference and for an object of another implementation, so
    // callers must test the result.
    return dynamic_cast<TriggerCulling_System*>(triggerCulling_System.get());
}

void RaceVisuals_SceneReferences::Show(IVisualsTrack_Controller* direction, bool on) {
    if (direction) direction->gameObject()->SetActive(on);
}

void RaceVisuals_SceneReferences::Set_CurrentTrack(bool enable, bool inverse, bool enableTrackEnd) {
    currentTrack = dynamic_cast<VisualsTrack_Controller*>((inverse ? trackInverse : track).get());
    VisualTunnel_Controller* lights = tunnel.get();
    // Containers are numbered by the normal direction. Driven normally the start mouth is 0 and
    // the far one 1; driven inverse the start is 1 and the far one 0.
    const int startEnd = inverse ? 1 : 0, farEnd = inverse ? 0 : 1;
    if (enable) {
        EnableTrack(inverse, false);
        if (TriggerCulling_System* culling = Culling()) culling->Initialize(inverse);
        if (lights) {
            lights->Disable_DeadLights(startEnd);
            lights->Enable_DeadLights(farEnd, true);
        }
    } else {
        DisableTrack();
        if (lights) {
            // The far mouth gets its exit light and the start mouth its entry light: with inverse
            // false, container 0 receives false (entry) and container 1 true (exit).
            lights->Enable_DeadLights(0, inverse);
            lights->Enable_DeadLights(1, !inverse);
        }
    }
    // This must follow the branch above, because it overrides it: when a track is both first and
    // last, the far mouth's exit light was just switched on and is hidden again here.
    if (enableTrackEnd) {
        if (currentTrack) currentTrack->EnableTrackEnd();
        if (lights) lights->Disable_DeadLights(farEnd);
    } else if (currentTrack) {
        currentTrack->DisableTrackEnd();
    }
}

void RaceVisuals_SceneReferences::EnableTrack(bool inverse, bool lerpLightIntensity) {
    Show(track.get(), !inverse);
    Show(trackInverse.get(), inverse);
    if (LightEnviroment_Manager* light = Light()) light->lerpLightIntensity = lerpLightIntensity;
}

void RaceVisuals_SceneReferences::DisableTrack() {
    if (LightEnviroment_Manager* light = Light()) light->DisableLightSet();
    Show(track.get(), false);
    Show(trackInverse.get(), false);
    if (TriggerCulling_System* culling = Culling()) culling->Disable();
}

void RaceVisuals_SceneReferences::Initialize_TriggerCulling(bool inverse, bool isFirstTrack) {
    TriggerCulling_System* culling = Culling();
    if (!culling) return;
    // The first track starts its sets from their own stored states, while a later one only brings
    // up its first set and the always-visible one.
    if (isFirstTrack)
        culling->Initialize(inverse);
    else
        culling->Enable_FirstElement(inverse);
}

void RaceVisuals_SceneReferences::EnableVisualLine() {
    if (currentTrack) currentTrack->EnableVisualLine();
}

void RaceVisuals_SceneReferences::EnableTrackEnd() {
    if (currentTrack) currentTrack->EnableTrackEnd();
}

void RaceVisuals_SceneReferences::DisableTrackEnd() {
    if (currentTrack) currentTrack->DisableTrackEnd();
}

void RaceVisuals_SceneReferences::Fields(engine::FieldVisitor& v) {
    v("track", track);
    v("trackInverse", trackInverse);
    v("lightEnviroment", lightEnviroment);
    v("triggerCulling_System", triggerCulling_System);
    v("collidablesContainer", collidablesContainer);
    v("lodGroups", lodGroups);
    v("lookZones", lookZones);
    v("tunnel", tunnel);
}
