// The car-model decorations: waste heaps laid out by arrangement, and the floating, turning object.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "race_view/visuals_car/GomiLoop.h"
#include "race_view/visuals_car/WasteRandomizer.h"
#include "tests/support/TestSupport.h"

namespace {

// Puts the car model's decorations in an empty scene on the null render backend and checks where
// they stand and what they show. The two heap tests take a new heap from the fixture for each
// table row, so no row inherits another's visibility, then apply an arrangement by index or by
// random pick and read the renderers' enabled flags back. The floating-object test has no direct
// call to make: it lets the engine run frames and reads the transform between them.
class CarDecorationsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Garage"));
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
    }
    void TearDown() override {
        // Rendering goes down before the base fixture, the reverse of the order in SetUp.
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // A heap of three pieces and two arrangements: the first shows pieces 0 and 2 (2 not in the
    // multiple-unlock scene), the second only piece 1.
    WasteRandomizer* Heap() {
        auto* heap = engine::GameObject::Create("Heap")->AddComponent<WasteRandomizer>();
        for (int i = 0; i < 3; ++i)
            heap->renderers.push_back(
                engine::GameObject::Create("Piece " + std::to_string(i), heap->transform())
                    ->AddComponent<engine::MeshRenderer>());
        WasteVariant a, b;
        // Items pair with renderers by index. Of the two flags, the first shows the piece and the
        // second lets it stay in the multiple-unlock scene, so {true, false} on piece 2 gives a
        // piece that only the ordinary scene shows. Position and Euler rotation follow.
        a.items = {{true, true, {1, 0, 0}, {0, 90, 0}}, {false, true, {2, 0, 0}, {}}, {true, false, {3, 0, 0}, {}}};
        b.items = {{false, true, {}, {}}, {true, true, {0, 0, 5}, {0, 0, 0}}, {false, true, {}, {}}};
        heap->wasteVariants = {a, b};
        return heap;
    }
    static std::vector<bool> Shown(const WasteRandomizer* heap) {
        std::vector<bool> out;
        for (auto& r : heap->renderers) out.push_back(r->enabled());
        return out;
    }
};

}  // namespace

TEST_F(CarDecorationsTest, WasteArrangementsPlaceAndShowTheirPieces) {
    struct Case {
        const char* what;
        bool multipleUnlock;
        int variant;
        std::vector<bool> shown;
        engine::Vector3 firstAt;
    };
    const Case cases[] = {
        {"first arrangement", false, 0, {true, false, true}, {1, 0, 0}},
        {"first, in the multiple unlock", true, 0, {true, false, false}, {1, 0, 0}},
        {"second arrangement", false, 1, {false, true, false}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        WasteRandomizer* heap = Heap();
        heap->MultipleUnlock(c.multipleUnlock);
        heap->ApplyVariant(c.variant);
        EXPECT_EQ(Shown(heap), c.shown) << c.what;
        // In the third row piece 0 is hidden and its item holds a zero position, so the origin is
        // expected there.
        EXPECT_EQ(heap->renderers[0]->transform()->localPosition(), c.firstAt) << c.what;
    }
    WasteRandomizer* heap = Heap();
    heap->ApplyVariant(0);
    EXPECT_NEAR(heap->renderers[0]->transform()->localEulerAngles().y, 90, 0.01f);
    // Random picks land on the authored arrangements only.
    for (int i = 0; i < 20; ++i) {
        heap->Call_RandomVariant();
        const std::vector<bool> s = Shown(heap);
        // Either pattern passes, and nothing demands that both turn up in the 20 picks, so the
        // check does not depend on luck. A mixture of the two arrangements would fail.
        EXPECT_TRUE(s == (std::vector<bool>{true, false, true}) || s == (std::vector<bool>{false, true, false}));
    }
}

TEST_F(CarDecorationsTest, WasteHeapsWithoutArrangementsOrWithShortOnesAreLoggedAndKeptAsTheyAre) {
    struct Case {
        const char* what;
        size_t variants;
        size_t items;
        int index;
        std::vector<bool> shown;
        const char* log;
    };
    // The shown column is what must remain after the call. In the first two rows no arrangement
    // can be applied, so all three pieces stay visible as they were built.
    const Case cases[] = {
        {"no arrangements", 0, 0, -1, {true, true, true}, "has no arrangements"},
        {"an index past the list", 2, 3, 2, {true, true, true}, "no arrangement 2"},
        {"one item for three pieces", 1, 1, 0, {false, true, true}, "places 1 of 3 pieces"},
    };
    for (const Case& c : cases) {
        WasteRandomizer* heap = Heap();
        // The heap starts with two arrangements, so resizing to 2 keeps both and makes index 2 the
        // first one past the end; resizing to 0 empties the list.
        heap->wasteVariants.resize(c.variants);
        // The minimum means items are only cut, never padded with default ones: 3 stay 3 in the
        // second row and become 1 in the third.
        for (auto& v : heap->wasteVariants) v.items.resize(std::min(v.items.size(), c.items));
        // The one item left hides its piece, so a change shows.
        if (c.items == 1) heap->wasteVariants[0].items[0].enabled = false;
        // A new capture for each row, so a message logged for an earlier row cannot satisfy this
        // one.
        testing_support::LogCapture log;
        // Index -1 stands for the random pick, which has to cope with an empty list.
        if (c.index < 0)
            heap->Call_RandomVariant();
        else
            heap->ApplyVariant(c.index);
        // In the last row item 0 hides piece 0, while pieces 1 and 2 have no item and keep their
        // enabled state.
        EXPECT_EQ(Shown(heap), c.shown) << c.what;
        EXPECT_TRUE(log.Contains(c.log)) << c.what;
    }
}

TEST_F(CarDecorationsTest, FloatingObjectLoopsItsHeightAtTheCurveEndAndTurns) {
    auto* go = engine::GameObject::Create("Gomi");
    // A starting height other than zero shows that the curve is added to the object's own height
    // and does not replace it.
    go->transform()->SetLocalPosition({0, 1, 0});
    auto* loop = go->AddComponent<GomiLoop>();
    loop->rotationSpeed = 30;
    loop->levitateCurve = engine::AnimationCurve::Linear(0, 0, 2, 1);
    const float dt = 1.0f / 60;
    struct Case {
        int frames;  // total frames run so far
        float height;
    };
    // Height grows by 0.5 a second and starts again every 2 s.
    int run = 0;
    for (const Case& c : {Case{30, 0.25f}, Case{90, 0.75f}, Case{150, 0.25f}, Case{210, 0.75f}}) {
        // The table holds running totals, so only the difference is run: 30 frames, then 60 for
        // each later row. At 150 frames, 2.5 s have passed, which is 0.5 s into the second loop
        // and again 0.25 high.
        engine::Engine::RunFrames(c.frames - run);
        run = c.frames;
        // One frame moves the object by about 0.008, so the tolerance allows for a frame or two of
        // offset where the loop restarts.
        EXPECT_NEAR(go->transform()->localPosition().y, 1 + c.height, 0.02f) << c.frames;
    }
    EXPECT_NEAR(loop->levitateMax, 2, 1e-6f);
    // 210 frames at 30 degrees a second: 105 degrees of yaw.
    const engine::Vector3 e = go->transform()->localEulerAngles();
    // One frame turns the object by 0.5 degrees, so a single missed or doubled frame breaks this
    // tolerance.
    EXPECT_NEAR(e.y, 210 * dt * 30, 0.1f);
}
