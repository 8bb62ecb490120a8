// The vendor's services start or report their failure without stopping the caller, and the telemetry tags
// frame times with the world scene shown: the scene table, and the messages read back with protoc.
#include "engine/core/SceneManager.h"
#include "engine/sdk/PerformanceTuner.h"
#include "online/vendor/MetaVendorServices.h"
#include "online/vendor/VitalsCaller.h"
#include "tests/engine/sdk/ProtoDecode.h"
#include "tests/online/OnlineTest.h"

namespace {
using VendorAndTelemetry = online_testing::OnlineTest;
}

// Runs the start with two failure settings. A text with characters must produce exactly one error,
// one without must produce none, and in both cases the task completes unfaulted and the telemetry
// has started.
TEST_F(VendorAndTelemetry, AFailingStartReachesOnErrorAndTheStartStillCompletes) {
    for (const char* failure : {"", "no project linked"}) {
        // Needed in each pass, since telemetry already started in the first would otherwise
        // satisfy the check in the second.
        sdk_testing::ResetServices();
        settings.vendorServicesFailure = failure;
        Apply();
        std::vector<std::string> errors;
        engine::Delegate<void(const std::string&)> onError(
            [&errors](const std::string& e) { errors.push_back(e); });
        MetaVendorServices::onError.Add(onError);
        auto task = MetaVendorServices::InitializeAsync();
        RunMs(50);
        // The delegate holds a reference to this pass's `errors`, so it has to be removed before
        // the pass ends.
        MetaVendorServices::onError.Remove(onError);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        EXPECT_EQ(errors.size(), *failure ? 1u : 0u);
        EXPECT_TRUE(
            static_cast<engine::sdk::LocalPerformanceTuner&>(engine::sdk::PerformanceTuner::instance())
                .started())
            << "the telemetry starts with the meta load either way";
        if (*failure) {
            EXPECT_EQ(errors[0], "vendor services did not start: no project linked");
        }
    }
}

// The rows fit consecutive numbering: coast 0 to 3 gives 1 to 4, then three each from suffix 1 for
// desert (from 5), tropical (up to 10), snowy (from 11) and city (up to 16). Anything else gives
// 0, including another letter case, a missing number or a second digit, so the name must match as
// a whole.
TEST_F(VendorAndTelemetry, TheSceneNameTable) {
    const std::pair<const char*, int> cases[] = {{"visual_coast_0", 1},
                                                 {"visual_coast_3", 4},
                                                 {"visual_desert_0", 0},
                                                 {"visual_desert_1", 5},
                                                 {"visual_tropical_3", 10},
                                                 {"visual_snowy_1", 11},
                                                 {"visual_city_3", 16},
                                                 {"visual_city_0", 0},
                                                 {"Visual_coast_1", 0},
                                                 {"visual_coast_4", 0},
                                                 {"visual_coast_10", 0},
                                                 {"visual_coast_", 0},
                                                 {"Meta", 0},
                                                 {"", 0}};
    for (auto [name, value] : cases) EXPECT_EQ(VitalsCaller::Return_SceneNameIndex(name), value) << name;
}

// The order of calls is the order of the expected records. The group and the event draw handles
// from one sequence, 1 and then 2, and the event is stopped before the group that encloses it. The
// 16 in the second record is the table's value for "visual_city_3".
TEST_F(VendorAndTelemetry, TheAnnotationsAndLoadingTimesDecodeWithProtoc) {
    VitalsCaller::Initialize();
    engine::Scene* scene = engine::SceneManager::CreateScene("visual_city_3");
    VitalsCaller::Set_SceneInfo(scene);
    const int64_t group = VitalsCaller::StartRecordingLoadingGroup();
    // The argument 0 is expected back as 1 in field 2 of the annotation.
    const int64_t load = VitalsCaller::StartRecordingLoadingEvent(0);
    VitalsCaller::StopRecordingLoadingEvent(load);
    VitalsCaller::StopRecordingLoadingGroup(group);
    const auto records = sdk_testing::Records(ReadData(engine::sdk::LocalPerformanceTuner::kFileName));
    // 1 the call, 2 the handle, 3 the annotation (1 scene name, 2 scene), 4 the loading metadata (1 state).
    const std::string expected[] = {
        "1: 1",      "1: 2 3 { 1: 16 }", "1: 3 2: 1 4 { 1: 5 }", "1: 5 2: 2 3 { 2: 1 } 4 { 1: 5 }",
        "1: 6 2: 2", "1: 4 2: 1"};
    // Stops here on a different count, since the loop below indexes `expected` by record.
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(sdk_testing::DecodeRaw(dataDir, records[i]), expected[i]) << i;
}
