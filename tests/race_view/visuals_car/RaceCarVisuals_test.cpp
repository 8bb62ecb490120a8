// A headless race on the built content with the car model and effects on: the models follow their cars,
// the player's front wheels steer, brake lights follow the brake, nitro flames burn only with nitro, skid
// marks are laid, a destroyed car looks burnt until it respawns; and races in a row leave nothing of the
// car visuals behind and keep the heap flat.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "apps/race_runner/MemoryCheck.h"
#include "apps/race_runner/ProcessMemory.h"
#include "car/gameplay/GameplayCar_Wheel.h"
#include "car/visuals_effects/CarParticles_Nitro.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/race/Car_Controller.h"
#include "race/presentation/IRaceVisualsCarModel_Manager.h"
#include "race/race/RaceManager.h"
#include "race/race/RaceSections.h"
#include "race/race/SpawnCars.h"
#include "tests/race_view/visuals_car/RaceVisualsFixture.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

class RaceCarVisualsTest : public visuals_test::RaceVisualsTest {
protected:
    // The yaw of wheel `t` in `frame`'s space, in degrees, positive to the right, read from its axle, which
    // a rolling wheel keeps. A wheel turned round to face outward steers the same way: the yaw is read
    // modulo half a turn.
    static float YawIn(const engine::Transform* t, const engine::Transform* frame) {
        const engine::Vector3 axle = glm::inverse(frame->rotation()) * t->right();
        float yaw = glm::degrees(std::atan2(-axle.z, axle.x));
        if (yaw > 90) yaw -= 180;
        if (yaw <= -90) yaw += 180;
        return yaw;
    }
    static bool Burnt(const CarVisualsModel_Controller* model) {
        const Section_Materials* body = model->section_Materials[0].get();
        return body->rend && body->rend->GetSharedMaterials() == body->burntMaterials;
    }
    static bool FlamesShown(const CarVisualsEffects_Controller* fx) {
        for (auto& s : fx->carParticles_Nitro->flamesSprites)
            if (s && s->enabled()) return true;
        return false;
    }
    static CarSkill_Active_Nitro* NitroOf(RaceGameplayCar_Controller* car) {
        return dynamic_cast<CarSkill_Active_Nitro*>(car->skillActiveA.get());
    }
    static int Marks() {
        int n = 0;
        if (RCC_SkidmarksManager* m = RCC_SkidmarksManager::instance.get())
            for (auto& s : m->skidmarks)
                if (s) n += s->numMarks();
        return n;
    }
    // Objects named as a car's visual parts (or the race's skid marks) in the loaded scenes; the pool's
    // parked effects live in the persistent scene, which is not counted.
    static int VisualPartsLeft() {
        int n = 0;
        std::vector<engine::Transform*> open;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
                open.push_back(root->transform());
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            const std::string& name = t->gameObject()->name();
            n += name.rfind("Race.Visuals.Car", 0) == 0 || name == "Skidmarks Manager";
            for (int c = 0; c < t->childCount(); ++c) open.push_back(t->GetChild(c));
        }
        return n;
    }
};

}  // namespace

TEST_F(RaceCarVisualsTest, ModelsAndEffectsFollowTheirCarsThroughARace) {
    ASSERT_TRUE(Load(Setup()));
    std::vector<Car_Controller*> hubs;
    for (auto& h : SpawnCars::allCars) hubs.push_back(h.get());
    ASSERT_EQ(hubs.size(), 8u);
    Car_Controller* player = nullptr;
    for (Car_Controller* h : hubs)
        if (h->gameplayCar->Return_IsPlayer()) player = h;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Marks(), 0);

    int steeredFrames = 0, brakeFrames = 0, nitroFrames = 0, marksGrew = 0;
    float worstFollow = 0;
    int lastMarks = 0;
    std::vector<int> sinceNitro(hubs.size(), 1000);
    bool killed = false, sawBurnt = false, restored = false;
    Car_Controller* victim = hubs[3] == player ? hubs[4] : hubs[3];
    bool respawned = false;
    engine::Delegate<void()> onRespawn([&] { respawned = true; });
    victim->gameplayCar->carSectionRespawn.onRespawnAction.Add(onRespawn);
    bool braking = false;
    engine::Delegate<void(bool)> onBrake([&](bool b) { braking = b; });
    player->gameplayCar->onBrakingAction.Add(onBrake);

    for (int frame = 0; frame < 60 * 40; ++frame) {
        engine::Engine::RunFrame();
        for (size_t i = 0; i < hubs.size(); ++i) {
            Car_Controller* h = hubs[i];
            CarVisualsModel_Controller* model = h->visualCarModel.get();
            ASSERT_TRUE(model && h->visualCarEffects);
            // The model stands where its body is, this very frame.
            worstFollow = std::max(worstFollow, glm::distance(model->transform()->position(),
                                                              h->gameplayCar->transform()->position()));
            // Flames burn with nitro and fade out shortly after it, never otherwise.
            CarSkill_Active_Nitro* nitro = NitroOf(h->gameplayCar.get());
            const bool nitroOn = nitro && nitro->nitroState;
            sinceNitro[i] = nitroOn ? 0 : sinceNitro[i] + 1;
            if (nitroOn) ++nitroFrames;
            if (nitroOn) {
                EXPECT_TRUE(FlamesShown(h->visualCarEffects.get())) << h->gameObject()->name() << " " << frame;
            }
            if (sinceNitro[i] > 90) {
                EXPECT_FALSE(FlamesShown(h->visualCarEffects.get())) << h->gameObject()->name() << " " << frame;
            }
        }
        // The player's front wheels point where the physics wheels steer; the rear ones straight ahead of
        // the body, which yaws on its pivot while the car drifts.
        CarVisualsModel_Controller* pm = player->visualCarModel.get();
        const float steer = player->gameplayCar->FrontLeftWheelCollider->wheelCollider->steerAngle;
        const float front = YawIn(pm->frontLeftWheelHighTransform.get(), pm->transform());
        const float rear = YawIn(pm->rearLeftWheelHighTransform.get(), pm->mainPivot.get());
        EXPECT_LT(std::abs(rear), 1.0f) << frame;
        // (While the start animation spins the wheels they are not aligned, by design.)
        if (std::abs(steer) > 4 && !pm->frontLeftWheel->inFakeWheelSpin) {
            ++steeredFrames;
            EXPECT_NEAR(front, steer, 3.0f) << frame;
        }
        // Brake lights are on exactly while the player's car brakes.
        EXPECT_EQ(pm->brakeLightsOn, braking) << frame;
        brakeFrames += braking;
        // From 20 to 23 s the player holds a drift: its wheels mark the road meanwhile.
        if (frame == 1200) pm->return_drift.Set(engine::Delegate<float()>([] { return 1.0f; }));
        if (frame == 1380) pm->return_drift.Set(engine::Delegate<float()>([] { return 0.0f; }));
        const int marks = Marks();
        if (frame > 1200 && frame <= 1380) marksGrew += marks > lastMarks;
        lastMarks = marks;
        // At 15 s the player fires a full nitro.
        if (frame == 900) {
            CarSkill_Active_Nitro* nitro = NitroOf(player->gameplayCar.get());
            ASSERT_NE(nitro, nullptr);
            CarSkill_Active_Nitro::nitroBoosts = 1;
            nitro->currentNitro = nitro->current_nitroTotalValue;
            nitro->OnButtonPress();
        }
        // Ten seconds in, a computer car is destroyed: it burns until its respawn restores it.
        if (frame == 600) {
            victim->gameplayCar->carSectionHealth.Set_Health(0);
            killed = victim->gameplayCar->carSectionHealth.Return_CarDead();
        }
        if (killed && !respawned && frame > 600) sawBurnt = sawBurnt || Burnt(victim->visualCarModel.get());
        if (respawned && !restored) restored = !Burnt(victim->visualCarModel.get());
    }
    victim->gameplayCar->carSectionRespawn.onRespawnAction.Remove(onRespawn);
    player->gameplayCar->onBrakingAction.Remove(onBrake);
    EXPECT_LT(worstFollow, 1e-3f);
    EXPECT_GT(steeredFrames, 30);
    EXPECT_GT(brakeFrames, 0);
    EXPECT_GT(nitroFrames, 0);
    EXPECT_GT(marksGrew, 30);
    CarSkill_Active_Nitro::nitroBoosts = 0;
    EXPECT_TRUE(killed);
    EXPECT_TRUE(sawBurnt);
    EXPECT_TRUE(respawned);
    EXPECT_TRUE(restored);
}

TEST_F(RaceCarVisualsTest, RacesInARowLeaveNothingOfTheCarVisualsAndKeepTheHeapFlat) {
    const RaceInitializeData setup = Setup("tropical", 4);
    MemoryCheck memory;
    constexpr int kRaces = 50;
    for (int race = 1; race <= kRaces; ++race) {
        ASSERT_TRUE(Load(setup)) << race;
        engine::Engine::RunFrames(30);
        EndRace();
        SCOPED_TRACE("after race " + std::to_string(race));
        EXPECT_FALSE(RCC_SkidmarksManager::instance);
        EXPECT_TRUE(SpawnCars::allCars.empty());
        for (const auto& pool : GameObjectPool_System::gameObjectPoolReferences)
            for (const auto& entity : pool->references) EXPECT_FALSE(entity && entity->Return_Active());
        EXPECT_FALSE(CarVisualsModel_Controller::onShadowActiveAction.HasHandlers());
        EXPECT_EQ(VisualPartsLeft(), 0);
        memory.Add(setup.world, ProcessMemory::HeapInUse());
    }
    EXPECT_EQ(memory.Fault(), "") << memory.Summary();
}

// The warm-up's part of the car models on the real ones: every model the model manager lists is lit, drawn
// at every level and with its nitro body, and each frame its materials go round their burnt, normal and
// damage looks; put back, they show their normal look, lights off, levels of detail on.
TEST_F(RaceCarVisualsTest, TheWarmUpCyclesEveryModelsLooksAndPutsThemBack) {
    ASSERT_TRUE(Load(Setup()));
    RaceManager* race = RaceManager::instance;
    ASSERT_TRUE(race && race->raceVisualsCarModelManager);
    std::vector<Section_Materials*> sections;
    std::vector<CarVisualsModel_Controller*> models;
    for (auto& model : race->raceVisualsCarModelManager->allVisualCars) {
        ASSERT_TRUE(model);
        models.push_back(model.get());
        // (The shadow-only renderers keep the same material in every look.)
        for (auto& section : model->section_Materials)
            if (section && section->rend && section->burntMaterials != section->mainMaterials)
                sections.push_back(section.get());
    }
    ASSERT_EQ(models.size(), 8u);
    ASSERT_GE(sections.size(), models.size());
    auto look = [](const Section_Materials* s) {
        const auto shown = s->rend->GetSharedMaterials();
        return shown == s->burntMaterials ? "burnt" : shown == s->mainMaterials ? "normal"
                                                    : shown == s->flashMaterials ? "damage" : "other";
    };
    const auto rows = RaceSections::Return_Order(&RaceSectionRow::warmUp);
    for (const RaceSectionRow* row : rows)
        if (row->present(*race)) row->warmUpSection(*race, true);
    for (CarVisualsModel_Controller* m : models) {
        EXPECT_TRUE(m->frontLightsOn && m->brakeLightsOn);
        if (m->lodGroup) {
            EXPECT_FALSE(m->lodGroup->enabled());
        }
    }
    std::vector<std::vector<std::string>> seen(sections.size());
    for (int frame = 0; frame < 40; ++frame) {
        engine::Engine::RunFrame();
        for (const RaceSectionRow* row : rows)
            if (row->warmUpFrame && row->present(*race)) row->warmUpFrame(*race);
        for (size_t i = 0; i < sections.size(); ++i)
            if (seen[i].empty() || seen[i].back() != look(sections[i])) seen[i].push_back(look(sections[i]));
    }
    // A tenth of a second each: some six looks in 40 frames, always in this order.
    const char* order[] = {"burnt", "normal", "damage"};
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(sections[i]->gameObject()->name());
        EXPECT_GE(seen[i].size(), 6u);
        for (size_t k = 0; k < seen[i].size(); ++k) EXPECT_EQ(seen[i][k], order[k % 3]) << k;
    }
    for (const RaceSectionRow* row : rows)
        if (row->present(*race)) row->warmUpSection(*race, false);
    for (Section_Materials* s : sections) EXPECT_STREQ(look(s), "normal") << s->gameObject()->name();
    for (CarVisualsModel_Controller* m : models) {
        EXPECT_FALSE(m->frontLightsOn || m->brakeLightsOn);
        if (m->lodGroup) {
            EXPECT_TRUE(m->lodGroup->enabled());
        }
    }
}
