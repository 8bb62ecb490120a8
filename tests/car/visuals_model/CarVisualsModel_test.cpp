// The car model's looks on the null renderer: slot materials, paint, evolution and rain shaders, lights,
// burnt and flash sets, nitro glow, detail levels, wheels and the blob shadow.

#include <gtest/gtest.h>

#include "car/visuals_model/LODInfoListener.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "tests/car/visuals_model/CarModelScene.h"

using namespace engine;

namespace {

// Spawns car models, tells their controller what happens to the car (effects, lights, braking,
// nitro, race start, detail level) and reads the materials, renderers and transforms that result.
// The controller hands such an event on to the sections it holds, which change the materials on
// their renderers. Parts that change over time are stepped by hand, so a test decides how many
// steps pass, and a frame is run first where elapsed time matters. The garage test is the
// exception: it edits the template and initialises one section without a controller.
class CarModelTest : public car_test::CarModelScene {};

// Degrees in -180..180.
float Signed(float degrees) {
    // An angle read back as 357 becomes -3, so a small lean to either side can be compared with a
    // small signed number. One turn at most is taken off, which is enough for angles from 0 to
    // 360.
    return degrees > 180 ? degrees - 360 : degrees;
}

// Names and materials are parallel lists, so the index of the first matching name is also the
// index of its material. Null means that no slot has the name, or that the slot has no material.
Material* Slot(Section_Materials* s, const std::string& name) {
    for (size_t i = 0; i < s->materialNames.size(); ++i)
        if (s->materialNames[i] == name) return s->mainMaterials[i];
    return nullptr;
}

TEST_F(CarModelTest, SlotsAreFoundByNameAsPrivateCopiesAndPainted) {
    CarVisualsModel_Controller* car = Spawn();
    Section_Materials* body = BodySection(car);
    // In races the glass slot takes its race variant.
    EXPECT_EQ(body->materialNames[1], "Car - Glass (Race)");
    // The slot is looked up by name, since its index depends on the order of the body's slots.
    Material* paintSlot = Slot(body, "Car - Main - 1");
    ASSERT_NE(paintSlot, nullptr);
    EXPECT_EQ(paintSlot->name(), "Car - Main - 1");
    // The names match but the objects must differ: paint written to the general material would
    // show on whatever else uses it.
    EXPECT_NE(paintSlot, GeneralMaterial("Car - Main - 1"));
    EXPECT_EQ(paintSlot->GetColor("Body_Paint"), paint[0]);
    EXPECT_EQ(body->bodyMaterial1, paintSlot);
    EXPECT_FLOAT_EQ(paintSlot->GetFloat("Metallic"), config->raceMaterialsData.bodyMetallic);
    // The renderer must hold the very same material objects in slot order, or later writes to the
    // section's materials would not be seen.
    EXPECT_EQ(body->rend->GetSharedMaterials(), body->mainMaterials);
    // Wheels are painted through their cap slot.
    Section_Materials* wheel = car->section_Materials.back().get();
    // The last section of the car is taken to be a wheel. If it has no wheel material the test
    // ends here, before the next line would follow a null pointer.
    ASSERT_NE(wheel->wheelMaterial, nullptr);
    EXPECT_EQ(wheel->wheelMaterial->GetColor("Body_Paint"), Color(0.8f, 0.8f, 0.8f, 1));
    // Render layers of a computer car.
    EXPECT_EQ(body->gameObject()->layer(), 31);
    EXPECT_EQ(car->frontLeftWheelHighTransform->gameObject()->layer(), 30);
}

TEST_F(CarModelTest, GarageUseTakesPlainGlassAndMissingSlotsAreLogged) {
    testing_support::LogCapture log;
    // Built directly rather than spawned, so that the slot names can still be changed on the
    // template before it is copied.
    assets = CarModelBuilder::Build("testcar", CarShape{});
    auto* section = assets.root->GetComponentInChildren<Section_Materials>();
    // The first name has a garage variant to fall back to, the second matches no material. Both
    // are set before Instantiate, so the copy starts with them.
    section->materialNames = {"Car - Glass (Race)", "Car - Nowhere"};
    GameObject* go = Instantiate(*assets.root);
    auto* s = go->GetComponentInChildren<Section_Materials>();
    s->Initialize("red", false, false, false);
    EXPECT_EQ(s->materialNames[0], "Car - Glass");
    // A missing material leaves a null in its place, so the slots after it would keep their
    // indices.
    EXPECT_EQ(s->mainMaterials[1], nullptr);
    EXPECT_TRUE(log.Contains("EL MATERIAL *Car - Nowhere* NO EXISTE"));
    EXPECT_TRUE(log.Contains("Material *Car - Nowhere* doesn't exist on *Body LOD0*"));
}

TEST_F(CarModelTest, EvolutionPaintsTheElementAndItsLookFollowsTheSpecialEffects) {
    CarVisualsModel_Controller* car = Spawn(false, true, "blue");
    Section_Materials* body = BodySection(car);
    // The element's colour takes the place of the first paint colour, which a plain car shows in
    // the same property.
    EXPECT_EQ(body->bodyMaterial1->GetColor("Body_Paint"), config->evoColor_Blue);
    car->OnSpecialEffect({"Day"});
    EXPECT_EQ(body->bodyMaterial1->shader()->name(), shaders::kCarBodyEvo);
    EXPECT_EQ(body->bodyMaterial1->GetColor("_Emission_Color"), config->carMatEvo_Race_Blue.color);
    // The configured speed reaches the shader multiplied by three: a value of 0.5 would arrive as
    // 1.5.
    EXPECT_FLOAT_EQ(body->bodyMaterial1->GetFloat("_Speed_2_Y"), 3 * config->carMatEvo_Race_Blue.speed2Y);
    // A teleport ahead of the rain leaves the shaders as they are; rain first switches to the rain variant.
    car->OnSpecialEffect({"Teleport", "Rain"});
    // This shader was already on since the "Day" call, so the list with the teleport in front must
    // not have moved it to the rain variant.
    EXPECT_EQ(body->bodyMaterial1->shader()->name(), shaders::kCarBodyEvo);
    car->OnSpecialEffect({"Rain", "Teleport"});
    EXPECT_EQ(body->bodyMaterial1->shader()->name(), shaders::kCarBodyEvoRain);
}

TEST_F(CarModelTest, PlainCarSwitchesToTheRainShader) {
    CarVisualsModel_Controller* car = Spawn();
    car->OnSpecialEffect({"Rain"});
    EXPECT_EQ(BodySection(car)->bodyMaterial1->shader()->name(), shaders::kCarBodyRain);
    // The list is the whole set of effects now in force, not an addition: an empty one takes the
    // rain away again.
    car->OnSpecialEffect({});
    EXPECT_EQ(BodySection(car)->bodyMaterial1->shader()->name(), shaders::kCarBody);
}

TEST_F(CarModelTest, LightIntensitiesFollowFrontAndBrakeLights) {
    // Post-processing and HDR are both turned on before the car is spawned. Without them the
    // intensities follow other rules, as the next test shows.
    car_test::Pipeline::PostProcessingActive(true);
    car_test::Pipeline::HDR(true);
    CarVisualsModel_Controller* car = Spawn();
    Section_Materials* body = BodySection(car);
    // Reads the materials afresh on each call, in the order front, rear centre, rear sides. The
    // expected values 0, 0.25 and 1 are exact in binary, so plain equality works.
    auto intensities = [&] {
        return std::array<float, 3>{body->frontLightMaterial->GetFloat("Intensity_Light"),
                                    body->rearCenterLightMaterial->GetFloat("Intensity_Light"),
                                    body->rearSidesLightMaterial->GetFloat("Intensity_Light")};
    };
    EXPECT_EQ(intensities(), (std::array<float, 3>{0, 0, 0}));
    int frontEvents = 0;
    // The listener joins after the spawn, so only changes made by the calls below are counted.
    car->onFrontLightActive.Add([&](bool) { ++frontEvents; });
    car->Set_FrontLights(true);
    car->Set_FrontLights(true);
    // Setting the lights to the state they already have raises no second event.
    EXPECT_EQ(frontEvents, 1);
    // Front lights also light the rear sides at a quarter, while the rear centre answers to the
    // brake alone.
    EXPECT_EQ(intensities(), (std::array<float, 3>{1, 0, 0.25f}));
    car->OnBraking(true);
    EXPECT_EQ(intensities(), (std::array<float, 3>{1, 1, 1}));
    car->OnBraking(false);
    // Letting go of the brake returns the rear sides to 0.25 and not to 0, because the front
    // lights are still on.
    EXPECT_EQ(intensities(), (std::array<float, 3>{1, 0, 0.25f}));
    // "Car Lights" forces the front lights on until they are switched off after it is gone.
    car->Set_FrontLights(false);
    car->OnSpecialEffect({"Car Lights"});
    EXPECT_TRUE(car->frontLightsOn);
    car->OnSpecialEffect({});
    EXPECT_TRUE(car->frontLightsOn);
    car->Set_FrontLights(false);
    EXPECT_FALSE(car->frontLightsOn);
}

TEST_F(CarModelTest, WithoutHdrLightsStayAtOneAndShowTheCosmeticMaterial) {
    CarVisualsModel_Controller* car = Spawn();
    Section_Materials* body = BodySection(car);
    car->Set_FrontLights(true);
    EXPECT_FLOAT_EQ(body->frontLightMaterial->GetFloat("Intensity_Light"), 1);
    ASSERT_NE(body->cosmeticLightMaterial, nullptr);
    std::vector<Material*> shown = body->rend->GetSharedMaterials();
    // Only what the renderer shows is exchanged in slot 2. Slot 0 still shows the section's own
    // body material.
    EXPECT_EQ(shown[2], body->cosmeticLightMaterial);
    EXPECT_EQ(shown[0], body->bodyMaterial1);
    EXPECT_EQ(body->rearSidesLightMaterial->GetColor("Emission_Color"), Color(1000, 0, 0, 1000));
}

TEST_F(CarModelTest, BurntAndRespawnFlashSwapMaterialSetsAndTheFlashEndsOnTheMainSet) {
    CarVisualsModel_Controller* car = Spawn();
    Section_Materials* body = BodySection(car);
    Section_Materials* blob = nullptr;
    // The blob is known by having exactly one slot with this name. A car part that has the slot
    // among others would not match.
    for (auto& s : car->section_Materials)
        if (s->materialNames == std::vector<std::string>{"Car - AO"}) blob = s.get();
    ASSERT_NE(blob, nullptr);
    // Destroy changes the look to a wreck and leaves the object alive, so the car and its sections
    // can be used again below.
    car->Destroy();
    EXPECT_EQ(body->rend->GetSharedMaterials()[0], GeneralMaterial("Car - Burnt"));
    // The blob keeps its own material in every set.
    EXPECT_EQ(blob->rend->GetSharedMaterials()[0], blob->mainMaterials[0]);
    car->OnRespawn();
    // Respawning puts the main set back at once, while the flash has only begun.
    EXPECT_EQ(body->rend->GetSharedMaterials(), body->mainMaterials);
    EXPECT_TRUE(car->section_Flash->flashState);
    std::vector<bool> states;
    car->section_Flash->onFlashMaterialAction.Add([&](bool s) { states.push_back(s); });
    Time::SetFixedDeltaTime(0.02f);
    // The cap of 400 rounds makes a flash that never runs out fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 400 && car->section_Flash->currentFlashTicks > 0; ++i) {
        // The frame moves the clock on before the flash takes its step.
        Engine::RunFrame();
        car->section_Flash->Step();
    }
    // An assertion rather than an expectation, as back() on an empty list is undefined. The ten
    // changes are those raised after the listener joined, and the last one must be "off".
    ASSERT_EQ(states.size(), 10u);
    EXPECT_FALSE(states.back());
    EXPECT_EQ(body->rend->GetSharedMaterials(), body->mainMaterials);
}

TEST_F(CarModelTest, NitroGlowFadesOutAndFinishesOnce) {
    CarVisualsModel_Controller* car = Spawn();
    Section_Materials* nitro = nullptr;
    // Only a section with a nitro slot has this material, which makes it the mark to search by.
    for (auto& s : car->section_Materials)
        if (s->nitroBodyMaterial) nitro = s.get();
    ASSERT_NE(nitro, nullptr);
    car->OnNitro(true);
    EXPECT_TRUE(car->modelEnableState_NitroBody);
    EXPECT_TRUE(car->nitroBodyRenderer[0]->enabled());
    for (int i = 0; i < 100; ++i) nitro->Step();
    // A hundred steps are enough to reach the ceiling of 15, where the glow stays.
    EXPECT_FLOAT_EQ(nitro->nitroIntensity, 15);
    // An intensity of 15 gives (15 - 1) / (100 - 1) = 14 / 99, about 0.141.
    EXPECT_NEAR(nitro->nitroBodyMaterial->GetFloat("Electric_Power"), 14.0f / 99, 1e-5f);
    int finished = 0;
    nitro->onNitroEffectsFinishAction.Add([&] { ++finished; });
    car->OnNitro(false);
    // Switching nitro off only starts the fade. The renderer must stay on until it ends, or the
    // glow would vanish at once.
    EXPECT_TRUE(car->nitroBodyRenderer[0]->enabled());
    nitro->Step();
    // One fading step divides the intensity by 1.1, so 15 drops to about 13.64.
    EXPECT_NEAR(nitro->nitroIntensity, 15 / 1.1f, 1e-4f);
    for (int i = 0; i < 100; ++i) nitro->Step();
    // Stepping goes on for a hundred rounds, so a finish raised again on later steps would push
    // the count above one.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(car->nitroBodyRenderer[0]->enabled());
}

TEST_F(CarModelTest, RaceDowngradeShiftsTheDetailBandsAndUpgradeRestoresThem) {
    CarVisualsModel_Controller* car = Spawn();
    LODInfoListener* l = car->lodInfoListener.get();
    // A copy of the bands taken before the race, to compare with both the shifted and the restored
    // ones.
    std::vector<LOD> before = car->lodGroup->GetLODs();
    l->OnRaceStart();
    std::vector<LOD> after = car->lodGroup->GetLODs();
    const float expected[5] = {1.0f, 0.6f, 0.3f, 0.15f, 0};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(after[i].screenRelativeTransitionHeight, expected[i]) << i;
    // Each band moves up by one level: the nearest band now shows what the second one showed.
    EXPECT_EQ(after[0].renderers[0].get(), before[1].renderers[0].get());
    // The finest renderer has lost its band, so it has to be switched off or it would still be
    // drawn over the coarser body.
    EXPECT_FALSE(l->renderers[0]->enabled());
    l->OnRaceEnd();
    std::vector<LOD> back = car->lodGroup->GetLODs();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(back[i].screenRelativeTransitionHeight, CarModelBuilder::kLodHeights[i]);
        // Heights alone would not prove the restore; each band must also have its own renderer
        // back.
        EXPECT_EQ(back[i].renderers[0].get(), before[i].renderers[0].get());
    }
    EXPECT_TRUE(l->renderers[0]->enabled());
}

TEST_F(CarModelTest, DetailLevelsSwitchShadowsAndVisibility) {
    CarVisualsModel_Controller* car = Spawn();
    auto wheelShadow = [&] { return car->frontLeftWheelHighRenderer->shadowCastingMode; };
    EXPECT_EQ(wheelShadow(), ShadowCastingMode::Off);
    // Level 3 comes first so that the body's shadow is really off before level 1 is expected to
    // turn it on.
    car->OnLODChange(3);
    EXPECT_EQ(car->bodyLOD1Renderer->shadowCastingMode, ShadowCastingMode::Off);
    car->OnLODChange(1);
    EXPECT_EQ(wheelShadow(), ShadowCastingMode::On);
    EXPECT_EQ(car->bodyLOD1Renderer->shadowCastingMode, ShadowCastingMode::On);
    EXPECT_TRUE(car->IsVisible());
    car->OnLODChange(LODInfoListener::kNoneVisible);
    EXPECT_FALSE(car->IsVisible());
}

TEST_F(CarModelTest, VisibleLevelIsRetestedOnlyEveryTenthOfASecond) {
    CarVisualsModel_Controller* car = Spawn();
    LODInfoListener* l = car->lodInfoListener.get();
    // Set by hand past the tenth of a second, so the next call tests the renderers and starts the
    // timer again.
    l->timer = 0.2f;
    EXPECT_EQ(l->Step_GetLODActive(), LODInfoListener::kNoneVisible);
    l->renderers[2]->SetVisible(true);
    // No time has passed since the last test, so the old answer is kept although a renderer has
    // become visible.
    EXPECT_EQ(l->Step_GetLODActive(), LODInfoListener::kNoneVisible);
    l->timer = 0.2f;
    EXPECT_EQ(l->Step_GetLODActive(), 2);
}

TEST_F(CarModelTest, PlayerWheelsGoLowOnlyFastAndThreeSecondsAfterTheStart) {
    CarVisualsModel_Controller* car = Spawn(true);
    struct Case {
        int speed;
        float sinceStart;
        bool high;
    };
    // Both limits count as reached: 20 at exactly 3 seconds goes low, while 19 after 10 seconds
    // and 20 at 2.9 seconds stay high.
    const Case cases[] = {{19, 10, true}, {20, 2.9f, true}, {20, 3, false}, {120, 5, false}};
    car->OnRaceStart();
    for (const Case& c : cases) {
        // Written after OnRaceStart and before the speed step, which reads it to choose the wheel.
        car->raceStartedTimer = c.sinceStart;
        car->StepCurrentSpeed(c.speed);
        EXPECT_EQ(car->frontLeftWheelHighRenderer->enabled(), c.high) << c.speed << " " << c.sinceStart;
        EXPECT_EQ(car->frontLeftWheelLowRenderer->enabled(), !c.high);
    }
    EXPECT_EQ(BodySection(car)->gameObject()->layer(), 18);
}

TEST_F(CarModelTest, WheelsFollowThePhysicsPoseWithCamberBySide) {
    CarVisualsModel_Controller* car = Spawn(true);
    // Each wheel gets its present position and an unturned rotation, so any lean found after the
    // step comes from the camber and not from the physics.
    for (VisualCarModel_Wheel* w : {car->rearLeftWheel.get(), car->rearRightWheel.get(),
                                    car->frontLeftWheel.get(), car->frontRightWheel.get()})
        w->Set_WheelCoordinates(w->transform()->position(), Quaternion(1, 0, 0, 0));
    car->Step();
    // Front wheels keep their camber: left leans -3 degrees about the forward axis, right +3.
    EXPECT_NEAR(Signed(car->frontLeftWheelHighTransform->eulerAngles().z), -3, 1e-3f);
    EXPECT_NEAR(Signed(car->frontRightWheelHighTransform->eulerAngles().z), 3, 1e-3f);
    // Rear wheels cannot steer: yaw and roll are taken out again.
    EXPECT_NEAR(Signed(car->rearLeftWheelHighTransform->localEulerAngles().z), 0, 1e-3f);
    // The low wheel copies the high one.
    EXPECT_NEAR(Signed(car->frontLeftWheelLowTransform->eulerAngles().z), -3, 1e-3f);
    // Wheel types in the shared numbering.
    EXPECT_EQ(car->rearRightWheel->wheelType, 0);
    // Right comes before left and rear before front, giving 0 to 3. Only the two rear wheels can
    // power the car.
    EXPECT_EQ(car->rearLeftWheel->wheelType, 1);
    EXPECT_EQ(car->frontRightWheel->wheelType, 2);
    EXPECT_EQ(car->frontLeftWheel->wheelType, 3);
    EXPECT_TRUE(car->rearLeftWheel->Return_CanPower());
    EXPECT_FALSE(car->frontLeftWheel->Return_CanPower());
}

TEST_F(CarModelTest, FakeSpinTurnsTheWheelAndGrows) {
    CarVisualsModel_Controller* car = Spawn(true);
    VisualCarModel_Wheel* w = car->frontLeftWheel.get();
    w->SetFakeWheelSpin(true);
    const float before = w->fakeSpinForce;
    // The spin depends on elapsed time, so a frame has to pass before the step.
    Engine::RunFrame();
    w->FakeWheelSpin_Step();
    EXPECT_GT(w->fakeSpinForce, before);
    EXPECT_GT(std::abs(car->frontLeftWheelHighTransform->localEulerAngles().x), 1.0f);
}

TEST_F(CarModelTest, BlobShadowLiesOnTheTrackAndHidesWithoutIt) {
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(6);
    ground->transform()->SetPosition({0, -0.5f, 0});
    // One unit thick and centred at -0.5, the box has its top at height 0. It reaches 25 units to
    // each side.
    ground->AddComponent<BoxCollider>()->size = {50, 1, 50};
    CarVisualsModel_Controller* car = Spawn(true);
    car->transform()->SetPosition({0, 1.9f, 0});
    car->section_Shadow->Step(true);
    const Vector3 s = car->aoReference->localScale();
    EXPECT_NEAR(s.x, 0.8f, 1e-4f);
    EXPECT_NEAR(s.y, 1, 1e-4f);
    EXPECT_NEAR(s.z, 1.15f, 1e-4f);
    // The blob floats 0.1 above the track's surface at 0, whatever the height of the car's own
    // origin.
    EXPECT_NEAR(car->aoReference->position().y, 0.1f, 1e-3f);
    car->section_Shadow->Step(false);
    // Hiding is done by scaling to nothing, so the scale is what tells whether the blob shows.
    EXPECT_EQ(car->aoReference->localScale(), Vector3(0, 0, 0));
    // At 200 along z the car is far beyond the box's edge at 25, so there is no track below it.
    car->transform()->SetPosition({0, 1.9f, 200});
    car->section_Shadow->Step(true);
    EXPECT_EQ(car->aoReference->localScale(), Vector3(0, 0, 0));
}

TEST_F(CarModelTest, MirrorFlipsThePivotAndTheRoll) {
    CarVisualsModel_Controller* car = Spawn(true);
    car->OnMirror(true);
    EXPECT_EQ(car->mainPivot->localScale(), Vector3(-1, 1, 1));
    car->StepCarInputSteering(1, 0);
    // Tilt builds up over time; without a frame the step could leave it at zero.
    Engine::RunFrame();
    car->Step();
    EXPECT_LT(car->currentTiltAngle, 0);
}

}  // namespace
