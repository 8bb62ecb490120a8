// Finding every registered class that derives from a class, however deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/ui_transitions/FlashTween.h"
#include "toolkit/ui_transitions/FlashTweenController.h"
#include "toolkit/utils/ReflectionExtension.h"

namespace {

// A small family of car parts, registered the way game components are.
class Part : public engine::Component {};
class Wheel : public Part {};
class FrontWheel : public Wheel {};
class SpareWheel : public Wheel {};
class Decal : public engine::Component {};
// Registered as kinds of a plain base, outside the components.
class Rule {
public:
    virtual ~Rule() = default;
};
class SpeedRule : public Rule {};
class TopSpeedRule : public SpeedRule {};

ENGINE_REGISTER_AS(engine::Component, Part, "Part")
ENGINE_REGISTER_AS(engine::Component, Wheel, "Wheel")
ENGINE_REGISTER_AS(engine::Component, Decal, "Decal")
ENGINE_REGISTER_AS(engine::Component, FrontWheel, "FrontWheel")
ENGINE_REGISTER_AS(engine::Component, SpareWheel, "SpareWheel")
// A second name for the same class lists it once, under its first name.
ENGINE_REGISTER_AS(engine::Component, SpareWheel, "SpareTyre")
ENGINE_REGISTER_AS(Rule, SpeedRule, "SpeedRule")
ENGINE_REGISTER_AS(Rule, TopSpeedRule, "TopSpeedRule")

using Names = std::vector<std::string>;

Names Sorted(Names n) {
    std::sort(n.begin(), n.end());
    return n;
}

TEST(ReflectionExtensionTest, FindsEverySubclassAtAnyDepthInRegistrationOrder) {
    struct Case {
        const char* base;
        std::function<Names()> find;
        Names expected;
    };
    const Case cases[] = {
        {"Part", [] { return ReflectionExtension::GetAllSubclassesOf<Part>(); }, {"Wheel", "FrontWheel", "SpareWheel"}},
        {"Wheel", [] { return ReflectionExtension::GetAllSubclassesOf<Wheel>(); }, {"FrontWheel", "SpareWheel"}},
        {"FrontWheel", [] { return ReflectionExtension::GetAllSubclassesOf<FrontWheel>(); }, {}},
        {"Decal", [] { return ReflectionExtension::GetAllSubclassesOf<Decal>(); }, {}},
        {"Rule", [] { return ReflectionExtension::GetAllSubclassesOf<Rule>(); }, {"SpeedRule", "TopSpeedRule"}},
        {"SpeedRule", [] { return ReflectionExtension::GetAllSubclassesOf<SpeedRule>(); }, {"TopSpeedRule"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.find(), c.expected) << c.base;
}

TEST(ReflectionExtensionTest, FindsTheInterfaceFlashesRegisteredAsComponents) {
    // The six flashes are registered as components, never under their own base.
    EXPECT_EQ(Sorted(ReflectionExtension::GetAllSubclassesOf<FlashTween>()),
              (Names{"Visual_Body", "Visual_CenterFlash", "Visual_DataFade", "Visual_MovementFlash",
                     "Visual_OpenFlash", "Visual_QuickFlash"}));
    Names components = ReflectionExtension::GetAllSubclassesOf<engine::Component>();
    for (const char* name : {"FlashTweenController", "Visual_Body", "Part", "FrontWheel", "SpareWheel"})
        EXPECT_EQ(std::count(components.begin(), components.end(), name), 1) << name;
    EXPECT_EQ(std::count(components.begin(), components.end(), "SpareTyre"), 0);
    EXPECT_EQ(std::count(components.begin(), components.end(), "SpeedRule"), 0);
}

}  // namespace
