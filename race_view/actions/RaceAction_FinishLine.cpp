/*
 * Scrolls the texture of one material slot and follows the global mirror flag. Start gives the
 * renderer a private material copy, which Base_Step then shifts, leaving other users of the shared
 * material alone. The mirror flag lives in the mirror class: it is read on enabling and then
 * followed through that class's event until disabling.
 */
#include "race_view/actions/RaceAction_FinishLine.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "race/presentation/RaceAction_FinishLine_Mirror.h"
#include "race_view/actions/OwnMaterial.h"

ENGINE_REGISTER(engine::Component, RaceAction_FinishLine)

using Mirror = RaceAction_FinishLine_Mirror;

RaceAction_FinishLine::RaceAction_FinishLine() = default;
RaceAction_FinishLine::~RaceAction_FinishLine() = default;

void RaceAction_FinishLine::Global_OnMirrorChange(bool mirror) {
    Mirror::Global_OnMirrorChange(mirror);
}

void RaceAction_FinishLine::Start() {
    if (rend) material = engine::Handle<engine::Material>(OwnMaterial(*rend, materialIndex, owned_));
}

void RaceAction_FinishLine::OnEnable() {
    RaceAction::OnEnable();
    // Changes announced while this object was disabled did not reach it, so the stored flag is
    // read afresh.
    localMirrorState = Mirror::globalMirror;
    // Removing before adding prevents a double subscription.
    Mirror::onGlobalMirrorChange.Remove(this, &RaceAction_FinishLine::Local_OnMirrorChange);
    Mirror::onGlobalMirrorChange.Add(this, &RaceAction_FinishLine::Local_OnMirrorChange);
}

void RaceAction_FinishLine::OnDisable() {
    RaceAction::OnDisable();
    Mirror::onGlobalMirrorChange.Remove(this, &RaceAction_FinishLine::Local_OnMirrorChange);
}

void RaceAction_FinishLine::OnDestroy() {
    RaceAction::OnDestroy();
    Mirror::onGlobalMirrorChange.Remove(this, &RaceAction_FinishLine::Local_OnMirrorChange);
}

// With an offsetSpeed of 0.5 and a 0.02 s frame the texture moves 0.01, so the pace does not
// depend on the frame rate.
void RaceAction_FinishLine::Base_Step() {
    if (engine::Material* m = material.get())
        m->SetMainTextureOffset(m->mainTextureOffset() + offsetSpeed * engine::Time::deltaTime());
}

void RaceAction_FinishLine::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("rend", rend);
    v("materialIndex", materialIndex);
    v("offsetSpeed", offsetSpeed);
    v("localMirrorState", localMirrorState);
}
