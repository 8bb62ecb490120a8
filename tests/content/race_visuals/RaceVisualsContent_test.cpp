// The car-visual configuration a race is published with: each asset is the race's own class, points at
// templates of the race's own parts, and is withdrawn with its publisher.
#include <gtest/gtest.h>

#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_model/CarVisualsModel_Config.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "engine/core/Transform.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Config.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Config.h"
#include "race_view/visuals_car/RaceVisualsCar_Config.h"
#include "race_view/visuals_car/VisualCar_Controller.h"
#include "tests/support/TestSupport.h"

class RaceVisualsContentTest : public testing_support::EngineTest {};

TEST_F(RaceVisualsContentTest, PublishesTheRacesOwnConfigurationsAndWithdrawsThem) {
    {
        RaceVisualsContent content;
        auto* model = dynamic_cast<RaceVisualsCarModel_Config*>(CarVisualsModel_Config::instance.get());
        auto* effects = dynamic_cast<RaceVisualsCarEffects_Config*>(CarVisualsEffects_Config::instance.get());
        ASSERT_NE(model, nullptr);
        ASSERT_NE(effects, nullptr);
        ASSERT_EQ(IRaceVisualsCar_Config::instance.get(), &content.visualCarConfig());
        // The model looks carry the game's shaders and shapes, not empty defaults.
        EXPECT_FALSE(model->basicShaderName.empty());
        EXPECT_GT(model->driftStartY.length(), 0);
        // The effects template is the race's class, named like its pool, with its wheels in place.
        auto* fx = dynamic_cast<RaceVisualsCarEffects_Controller*>(effects->visualCarEffectsPrefab.get());
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->gameObject()->name(), "Race.Visuals.Car.Effects");
        EXPECT_TRUE(fx->pivot && fx->frontLeftWheel && fx->rearRightWheel);
        EXPECT_EQ(effects->carParticlesWheelsPrefabs.size(), 9u);
        ASSERT_TRUE(content.visualCarConfig().visualCarPrefab);
        auto* visual = content.visualCarConfig().visualCarPrefab->GetComponent<VisualCar_Controller>();
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(visual->gameObject()->name(), "Race.Visuals.Car");
    }
    EXPECT_FALSE(CarVisualsModel_Config::instance);
    EXPECT_FALSE(CarVisualsEffects_Config::instance);
    EXPECT_FALSE(IRaceVisualsCar_Config::instance);
}
