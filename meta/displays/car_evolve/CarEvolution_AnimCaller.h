#pragma once
// Events of the evolve animation: the car turns into its evolved look in mid-animation, the evolve sound,
// and the call that opens the menu afterwards.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CarDisplay_Manager;

class CarEvolution_AnimCaller : public engine::Component {
public:
    static inline engine::Handle<CarEvolution_AnimCaller> instance;
    engine::Handle<CarDisplay_Manager> carDisplay;
    engine::Event<> onOpenMenuAction;

    void Call_Evolve();
    void Call_OpenMenu() { onOpenMenuAction(); }
    void Call_PlaySfx();

    void Fields(engine::FieldVisitor& v) override { v("carDisplay", carDisplay); }
    void Awake() override { instance = this; }
    void OnDestroy() override;
};
