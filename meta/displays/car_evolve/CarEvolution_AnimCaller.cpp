/*
 * Lets the clips of the evolve animation call this component's methods by name. Evolving is handed
 * to the linked car display and does nothing when none is set.
 */
#include "meta/displays/car_evolve/CarEvolution_AnimCaller.h"

#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, CarEvolution_AnimCaller, "CarEvolution_AnimCaller")
ENGINE_MESSAGE(CarEvolution_AnimCaller, Call_Evolve)
ENGINE_MESSAGE(CarEvolution_AnimCaller, Call_OpenMenu)
ENGINE_MESSAGE(CarEvolution_AnimCaller, Call_PlaySfx)

void CarEvolution_AnimCaller::Call_Evolve() {
    if (carDisplay) carDisplay->Evolve();
}

void CarEvolution_AnimCaller::Call_PlaySfx() { Audio_System::PlaySfx("UI (Meta)", "Unit - Evolve"); }

void CarEvolution_AnimCaller::OnDestroy() {
    // Clears the shared handle only while it still points here, because a newer copy may have put
    // itself there in Awake.
    if (instance.get() == this) instance.reset();
}
