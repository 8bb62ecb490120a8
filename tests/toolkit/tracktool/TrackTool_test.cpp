// The track-building tool: piece geometry and snapping, the catalogue, waypoints and grid of the editor
// commands, and the builder's checks and layout.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"
#include "toolkit/tracktool/Kestrix_Config.h"
#include "toolkit/tracktool/Kestrix_RoadPiece.h"
#include "toolkit/tracktool/Kestrix_Track.h"
#include "toolkit/tracktool/Kestrix_Zone_Data.h"
#include "toolkit/tracktool/TrackBuilder.h"

namespace {

// A piece whose end pivot sits at its origin and whose start pivot lies `length` ahead with the given turn.
Kestrix_RoadPiece* MakePiece(engine::Transform* parent, float length,
                             engine::Vector3 startEuler = {0, 0, 0}) {
    // The pivots are children of the piece, so they move, turn and flip with it. Only the start
    // pivot carries the turn, which makes it the direction in which a following piece continues.
    auto* g = engine::GameObject::Create("piece", parent);
    auto* p = g->AddComponent<Kestrix_RoadPiece>();
    p->pieceName = "Straight";
    p->pieceLength = length;
    auto* end = engine::GameObject::Create(Kestrix_RoadPiece::kPivotEndName, g->transform());
    auto* start = engine::GameObject::Create(Kestrix_RoadPiece::kPivotStartName, g->transform());
    start->transform()->SetLocalPosition({0, 0, length});
    start->transform()->SetLocalEulerAngles(startEuler);
    p->pivotEnd = end->transform();
    p->pivotStart = start->transform();
    return p;
}

// Compares by distance, so the tolerance covers the three axes together and not each one alone.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(glm::distance(a, b), 0, eps)
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

// The smallest source the builder accepts, which the refusal tests then spoil in one respect each.
// The number 3 turns up again in the expected messages as "Track city 3".
TrackSource Straight(float length) {
    TrackSource s;
    s.number = 3;
    s.finishFromEnd = 140;
    TrackPieceSource p;
    p.length = length;
    s.pieces = {p};
    return s;
}

}  // namespace

class KestrixTest : public testing_support::EngineTest {
protected:
    engine::GameObject* root = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Tool"));
        root = engine::GameObject::Create("Track");
    }
};

TEST_F(KestrixTest, PieceWidthFlipAndShoulderObjects) {
    Kestrix_RoadPiece* p = MakePiece(root->transform(), 50);
    EXPECT_EQ(p->Return_Width(), 30);
    auto* wall = engine::GameObject::Create("wall", p->transform());
    auto* shoulder = engine::GameObject::Create("shoulder", p->transform());
    p->innerWall = wall;
    p->innerArcen = shoulder;
    // The flags feed the width straight away: without both shoulders it falls from 30 to 18. The
    // objects change only when the update is called, which hides the shoulder and shows the wall
    // in its place.
    p->innerArcenEnabled = p->outerArcenEnabled = false;
    p->UpdateInnerArcenState();
    EXPECT_EQ(p->Return_Width(), 18);
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_FALSE(shoulder->activeSelf());
    // The flip mirrors the piece through a negative x scale. It sets a state and does not toggle,
    // so false brings back exactly 1.
    p->Set_FlipState(true);
    EXPECT_EQ(p->transform()->localScale(), (engine::Vector3{-1, 1, 1}));
    p->Set_FlipState(false);
    EXPECT_EQ(p->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(p->Return_Angle(), 0);
}

TEST_F(KestrixTest, SnapMeetsPivotsForAnyRotationAndRefusesTheWrongPivot) {
    // The previous piece ends pitched and rolled: a yaw-only snap would leave the chain kinked.
    Kestrix_RoadPiece* a = MakePiece(root->transform(), 40, {10, 30, 5});
    Kestrix_RoadPiece* b = MakePiece(root->transform(), 40);
    b->transform()->SetPosition({100, 3, -7});
    // The first argument picks which of the piece's own pivots is to be joined: true for the
    // start, false for the end. Joining is allowed only between opposite kinds.
    b->ConnectPivot(true, a->pivotStart.get());
    ExpectNear(b->transform()->position(), {100, 3, -7});  // a start pivot cannot meet a start pivot

    b->ConnectPivot(false, a->pivotStart.get());
    ExpectNear(b->pivotEnd->position(), a->pivotStart->position());
    // Forward and up together fix the whole rotation. Checking forward alone would miss a wrong
    // roll.
    ExpectNear(b->pivotEnd->forward(), a->pivotStart->forward());
    ExpectNear(b->pivotEnd->up(), a->pivotStart->up());

    Kestrix_RoadPiece* c = MakePiece(root->transform(), 40);
    c->transform()->SetPosition({0, 0, 500});
    // The same join in the other direction: the piece is moved by its start pivot to meet the end
    // of b.
    c->ConnectPivot(true, b->pivotEnd.get());
    ExpectNear(c->pivotStart->position(), b->pivotEnd->position());
}

TEST_F(KestrixTest, ChainWaypointsAndSpawnPoints) {
    for (int i = 0; i < 3; ++i) MakePiece(root->transform(), 100);
    auto* track = root->AddComponent<Kestrix_Track>();
    // All three pieces still lie at the origin here. This chains them in child order, so the third
    // begins at 2 * 100 = 200, and renames each object after its pieceName.
    track->AssignHierarchy();
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "Straight");
    ExpectNear(root->transform()->GetChild(2)->position(), {0, 0, 200});

    auto* waypoints = engine::GameObject::Create("Waypoints");
    auto* spawns = engine::GameObject::Create("Spawns");
    track->waypointContainer = waypoints->transform();
    track->spawnpointsContainer = spawns->transform();
    track->UpdateWaypoints();
    // 15 waypoints every 20 m; the first four (0 to 60 m) are dropped and the numbers are kept.
    ASSERT_EQ(waypoints->transform()->childCount(), 11);
    // Of the numbers 0 to 14 the survivors are 4 to 14, which makes 11. The first child is
    // therefore number 4, at 4 * 20 = 80 m, so a child's index and its number differ by four.
    EXPECT_EQ(waypoints->transform()->GetChild(0)->gameObject()->name(), "Waypoint 4");
    ExpectNear(waypoints->transform()->GetChild(0)->position(), {0, 0, 80});

    track->UpdateSpawnpoints();
    ASSERT_EQ(spawns->transform()->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        // Places alternate between the two sides and lie 10 m apart from 15 m on: the first is at
        // x 5, z 15 and the sixth at x -5, z 65.
        const float side = i % 2 == 0 ? 5.0f : -5.0f;
        ExpectNear(spawns->transform()->GetChild(i)->position(), {side, 0, 15.0f + 10 * i});
    }
    // A count of zero returns before the old points are cleared, so the six made above stay.
    track->spawnpointsToCreate = 0;
    track->UpdateSpawnpoints();
    EXPECT_EQ(spawns->transform()->childCount(), 6) << "nothing is done for no spawn points";
}

TEST_F(KestrixTest, CatalogueLookups) {
    // The detached objects are owned by these locals, and the config only refers to them, so they
    // must live as long as it is used.
    auto rise = engine::GameObject::CreateDetached("rise");
    rise->AddComponent<Kestrix_RoadPiece>()->pieceName = "Road A Rise";
    auto flat = engine::GameObject::CreateDetached("flat");
    flat->AddComponent<Kestrix_RoadPiece>()->pieceName = "Road B";
    Kestrix_Config config;
    config.roadPieces.resize(2);
    // Entry 0 has nothing but a rise-loop variant and entry 1 nothing but the normal prefab, so a
    // lookup has to search the variants too.
    config.roadPieces[0].prefabRiseLoop = rise.get();
    config.roadPieces[1].prefab = flat.get();
    EXPECT_EQ(config.Return_PrefabRoadPieceReferenceIndex("Road B"), 1);
    // An unknown name gives 0, the same as a match on the first entry, so the index cannot tell
    // the two apart. The reference lookup on the next line can, since it returns null.
    EXPECT_EQ(config.Return_PrefabRoadPieceReferenceIndex("Unlisted"), 0);
    EXPECT_EQ(config.Return_PrefabRoadPieceReference("Unlisted"), nullptr);
    EXPECT_EQ(config.Return_PrefabAngle("Road A Rise"), Kestrix_Config::Angle::RiseLoop);
    EXPECT_EQ(config.Return_PrefabAngle("Unlisted"), Kestrix_Config::Angle::Normal);
    EXPECT_EQ(config.Return_PrefabRoadPieceAngleVariant("Road A Rise", Kestrix_Config::Angle::RiseLoop),
              rise.get());
    // The entry is found but has no normal variant. The answer is null and not some other variant
    // of the same piece.
    EXPECT_EQ(config.Return_PrefabRoadPieceAngleVariant("Road A Rise", Kestrix_Config::Angle::Normal),
              nullptr);
}

TEST(KestrixZoneDataTest, Defaults) {
    Kestrix_Zone_Data z;
    EXPECT_FLOAT_EQ(z.brakeStrength, 0.35f);
    EXPECT_EQ(z.minSpeedForBrake, 150);
    EXPECT_EQ(z.minSpeedForNoThrottle, 60);
    EXPECT_EQ(z.maxVelocity, 170);
    EXPECT_EQ(z.curveStrenghtLevel, Kestrix_Zone_Data::StrenghtLevel::Weak);
    EXPECT_EQ(z.useKestrixZone.size(), 2u);
}

// Each source breaks one rule, so the message shows which check fired. These builder tests use
// plain TEST because Build works on data alone and needs no scene.
TEST(TrackBuilderTest, RefusesBadSourcesNamingTheTrackAndTheFault) {
    TrackSource noFinish = Straight(600);
    noFinish.finishFromEnd = 0;
    TrackSource fewSlots = Straight(600);
    fewSlots.gridSlots = 6;
    TrackSource gap = Straight(600);
    TrackPieceSource placed;
    placed.placed = true;
    placed.position = {0, 0, 700};  // the first piece ends at 60 + 600 = 660
    gap.pieces.push_back(placed);
    TrackSource curvedGrid = Straight(600);
    // The grid is laid over the start of the track, so a turn in the very first piece reaches
    // under it.
    curvedGrid.pieces.front().turn = 30;
    struct Case {
        const TrackSource* source;
        const char* fault;
    } cases[] = {{&noFinish, "Track city 3: no finish"},
                 {&fewSlots, "Track city 3: 6 grid slots for 8 cars"},
                 {&gap, "Track city 3: gap of 40.00 m"},
                 {&curvedGrid, "Track city 3: the start grid runs onto a curve"}};
    for (auto& c : cases) {
        // Build returns either the finished track or a text that describes the fault. The last
        // argument is the number of cars that the grid must hold.
        auto result = TrackBuilder::Build("city", *c.source, 8);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.fault;
        // A search that may match only at position 0 is a prefix test, so a message may go on with
        // further detail after the expected part.
        EXPECT_EQ(std::get<std::string>(result).rfind(c.fault, 0), 0u) << std::get<std::string>(result);
    }
    placed.position = {0, 0, 660};
    // With the gap closed the same source is accepted, so the earlier refusal was due to the
    // distance and not to the piece being placed by hand.
    gap.pieces.back() = placed;
    EXPECT_TRUE(std::holds_alternative<BuiltTrack>(TrackBuilder::Build("city", gap, 8)))
        << "a placed piece that meets";
}

TEST(TrackBuilderTest, StraightTrackLayout) {
    auto result = TrackBuilder::Build("city", Straight(600), 8);
    ASSERT_TRUE(std::holds_alternative<BuiltTrack>(result));
    const BuiltTrack& t = std::get<BuiltTrack>(result);
    // The builder adds 60 m before the pieces and 60 m after them: 60 + 600 + 60 = 720.
    EXPECT_FLOAT_EQ(t.path.length(), 720);
    for (bool inverse : {false, true}) {
        TrackLayout l = TrackBuilder::Lay(t, inverse);
        // Waypoints stand every 20 m with one at both ends: 720 / 20 = 36 steps, which makes 37
        // points.
        ASSERT_EQ(l.waypoints.size(), 37u);
        EXPECT_FLOAT_EQ(l.waypoints.back().distance, 720);
        int finishes = 0;
        // The flag adds as 0 or 1, so the sum counts the finish waypoints.
        for (auto& w : l.waypoints) finishes += w.finish;
        EXPECT_EQ(finishes, 1);
        // The track runs on past the finish, so the last waypoint no longer counts for the race.
        EXPECT_TRUE(l.waypoints.back().outOfRace);
        // The grid has one place more than the 8 cars asked for.
        EXPECT_EQ(l.grid.size(), 9u);
        EXPECT_GT(l.departureWaypoint, 30);
        ASSERT_FALSE(l.zones.empty());
        EXPECT_TRUE(l.zones.back().finishZone);
    }
    // In the inverse layout the distance is measured from the far end, so a first place 75 m along
    // lies at z 720 - 75 = 645.
    ExpectNear(TrackBuilder::Lay(t, true).grid[0].position, {-5, 0, 720 - 75});
}
