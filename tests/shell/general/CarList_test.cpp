// The car catalogue: look-ups by name, the random opponent car, colour sets and engine sounds, and the
// stand-alone menu's car index.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"

namespace {

// Car i is named "car<i>" and has reference speed 150 + i. Only car1 is electric, and each car has
// a "classic" set of two colours and a "red" set of one, which the look-up tests count on.
std::string Catalogue(int cars) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < cars; ++i)
        list.push_back({{"name", "car" + std::to_string(i)},
                        {"referenceSpeed", 150 + i},
                        {"carEngineAudioType", i == 1 ? "Electric" : "Default"},
                        {"bodyColors",
                         {{{"colorTag", "classic"}, {"colors", {{1, 0, 0, 1}, {0, 0, 0, 1}}}},
                          {{"colorTag", "red"}, {"colors", {{0.8, 0.1, 0.1, 1}}}}}}});
    return engine::Json{{"vehicles", list}}.dump();
}

// The caller owns the list. Tests that lend it to CarList_Config::instance must reset that pointer
// before the list goes away.
std::unique_ptr<CarList_Config> Read(int cars) {
    std::string error;
    auto list = CarList_Config::FromJson(Catalogue(cars), error);
    EXPECT_TRUE(list) << error;
    return list;
}

// With five cars the draw covers car0 to car2, and with three only car0. With two or one, leaving
// out the last two would leave nothing, so the whole list is drawn from; an empty catalogue gives
// an empty name.
TEST(CarListConfigTest, TheRandomCarLeavesOutTheLastTwoAndCopesWithShortCatalogues) {
    struct Case {
        int cars;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {5, {"car0", "car1", "car2"}}, {3, {"car0"}}, {2, {"car0", "car1"}}, {1, {"car0"}}, {0, {""}},
    };
    // A fixed seed makes the draws the same in each run.
    engine::Random::InitState(77);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cars);
        auto list = Read(c.cars);
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) seen.insert(list->Return_RandomCar());
        // Equality checks both directions: no car outside the expected set was drawn, and in 300
        // draws none of the expected ones was missed.
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(CarListConfigTest, LookUpsByNameColourAndSound) {
    auto list = Read(3);
    // Return_CarColor is static and finds the catalogue through the instance, so this comes before
    // the look-ups.
    CarList_Config::instance = list.get();
    struct Case {
        const char* car;
        const char* tag;
        std::optional<size_t> colours;  // none: no such set
        const char* sound;
    };
    const Case cases[] = {
        {"car0", "classic", 2u, "Default"},
        {"car1", "red", 1u, "Electric"},
        {"car1", "gold", std::nullopt, "Electric"},
        {"car9", "classic", 0u, ""},  // a car the catalogue lacks: an empty set, no sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.car) + " " + c.tag);
        auto colours = CarList_Config::Return_CarColor(c.car, c.tag);
        // This check stops the test on a mismatch, so both optionals hold a value when they are
        // read below.
        ASSERT_EQ(colours.has_value(), c.colours.has_value());
        if (colours) {
            EXPECT_EQ(colours->size(), *c.colours);
        }
        EXPECT_EQ(list->Return_CarEngineAudio(c.car), c.sound);
        // An empty sound in the table also marks a car that the catalogue lacks, for which the
        // look-up gives null.
        EXPECT_EQ(list->Return_Config_ByName(c.car) != nullptr, std::string(c.sound) != "");
    }
    EXPECT_EQ(list->Return_Config_ByName("car2")->referenceSpeed, 152);
    EXPECT_EQ(*CarList_Config::Return_CarColor("car0", "classic")->begin(), (engine::Color{1, 0, 0, 1}));
    CarList_Config::instance.reset();
    // Without a catalogue the answer is an empty set, the same as for an unknown car.
    EXPECT_EQ(CarList_Config::Return_CarColor("car0", "classic"), std::vector<engine::Color>{});
}

TEST(CarListConfigTest, TheDemoCarIsFoundByNameOrTakesTheFirstPlace) {
    auto list = Read(4);
    // The slot stays in the list, so the later cars keep their places and car2 is still at index
    // 2.
    list->vehicles[0].reset();  // a gap in the list is passed over
    CarList_Config::instance = list.get();
    struct Case {
        const char* car;
        int index;
    };
    for (const Case c : {Case{"car2", 2}, Case{"car3", 3}, Case{"feributef8", 0}, Case{"", 0}}) {
        DemoData d;
        d.playerCar = c.car;
        EXPECT_EQ(d.Return_SelectedCarIndexInGarage(), c.index) << c.car;
    }
    EXPECT_EQ(list->Return_Config_ByName("car0"), nullptr);
    CarList_Config::instance.reset();
    // With no catalogue at all the index is 0 as well.
    EXPECT_EQ(DemoData{}.Return_SelectedCarIndexInGarage(), 0);
}

TEST(CarListConfigTest, CataloguesThatDoNotFitAreRefused) {
    const char* cases[] = {
        "not json",
        "[]",
        R"({"vehicles": 3})",
        R"({"vehicles": [{"referenceSpeed": 1}]})",
        R"({"vehicles": [{"name": "a", "referenceSpeed": "fast"}]})",
    };
    for (const char* text : cases) {
        // A fresh string for each text keeps an earlier message from passing for this one's.
        std::string error;
        EXPECT_EQ(CarList_Config::FromJson(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
