/*
 * Links scenery meshes to a static event on the world visuals manager. CloseFinishState raises the
 * event, and each subscribed action answers in EnableState by switching its meshes. The
 * subscription lasts from OnEnable to OnDisable.
 */
#include "race_view/actions/RaceAction_CloseFinish.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"

ENGINE_REGISTER(engine::Component, RaceAction_CloseFinish)

void RaceAction_CloseFinish::CloseFinishState(bool closeFinish) {
    RaceVisualsWorld_Manager::onCloseFinishStateAction.Invoke(closeFinish);
}

void RaceAction_CloseFinish::EnableState(bool closeFinishState) {
    for (auto& r : meshRenderers)
        if (r) r->SetEnabled(!closeFinishState);
}

void RaceAction_CloseFinish::OnEnable() {
    RaceAction::OnEnable();
    // Removing first keeps a single subscription even if enabling runs twice in a row.
    RaceVisualsWorld_Manager::onCloseFinishStateAction.Remove(this, &RaceAction_CloseFinish::EnableState);
    RaceVisualsWorld_Manager::onCloseFinishStateAction.Add(this, &RaceAction_CloseFinish::EnableState);
}

void RaceAction_CloseFinish::OnDisable() {
    RaceAction::OnDisable();
    RaceVisualsWorld_Manager::onCloseFinishStateAction.Remove(this, &RaceAction_CloseFinish::EnableState);
}

// The static event outlives this object, so no handler may stay behind pointing at it.
void RaceAction_CloseFinish::OnDestroy() {
    RaceAction::OnDestroy();
    RaceVisualsWorld_Manager::onCloseFinishStateAction.Remove(this, &RaceAction_CloseFinish::EnableState);
}

void RaceAction_CloseFinish::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("meshRenderers", meshRenderers);
}
