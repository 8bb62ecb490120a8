// The vendor's services start with their environment, or fail with the settings' text.
#include "engine/sdk/VendorServices.h"

#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;

namespace {
using VendorTest = sdk_testing::SdkTest;
}

TEST_F(VendorTest, StartsOrFailsAsTheSettingsSay) {
    struct Case {
        // Empty means the start succeeds; other text makes the task fail.
        std::string failure;
        bool started;
    };
    for (const Case& c : {Case{"", true}, Case{"no project", false}}) {
        // Drops the instance the first case initialized; otherwise `initialized()` could still be
        // true when the failing case is checked.
        sdk_testing::ResetServices();
        settings.vendorServicesFailure = c.failure;
        Apply();
        auto task = VendorServices::instance().InitializeAsync({"production"});
        // One frame must be enough to complete the task, in success and in failure.
        engine::Engine::RunFrame();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsFaulted(), !c.started);
        EXPECT_EQ(VendorServices::instance().initialized(), c.started);
    }
}
