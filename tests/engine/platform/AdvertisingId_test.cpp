// The desktop's advertising identifier and consent bits: an identifier is made once and kept, deleting its
// file resets it, a damaged file gets a new one, and an unreadable one reads as empty; the consent bits
// are the consent store's, and a failing plug-in throws.
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/platform/AdvertisingIdFile.h"
#include "engine/platform/ConsentStore.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using namespace engine::platform;

namespace {
class AdvertisingId : public testing_support::EngineTest {
protected:
    void TearDown() override {
        AndroidBridge::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    std::string File() const { return dataDir + "/" + DesktopAndroidBridge::kAdvertisingIdFile; }
};
}  // namespace

TEST_F(AdvertisingId, IsMadeOnceKeptAndResetByDeletingItsFile) {
    AndroidBridge& b = AndroidBridge::current();
    const std::string first = b.AdvertisingId();
    EXPECT_TRUE(AdvertisingIdFile::WellFormed(first)) << first;
    EXPECT_EQ(b.AdvertisingId(), first);
    std::filesystem::remove(File());
    const std::string second = b.AdvertisingId();
    EXPECT_TRUE(AdvertisingIdFile::WellFormed(second));
    EXPECT_NE(second, first);
    for (const char* damaged : {"", "not-an-id", "ZZZZZZZZ-0000-0000-0000-000000000000"}) {
        std::ofstream(File()) << damaged;
        const std::string id = b.AdvertisingId();
        EXPECT_TRUE(AdvertisingIdFile::WellFormed(id)) << damaged;
        EXPECT_NE(id, damaged);
    }
}

TEST_F(AdvertisingId, AnUnreadableIdentifierIsEmptyAndAFailingPluginThrows) {
    auto owned = std::make_unique<DesktopAndroidBridge>();
    DesktopAndroidBridge* b = owned.get();
    AndroidBridge::SetCurrent(std::move(owned));
    b->SetAdvertisingIdReadable(false);
    EXPECT_EQ(b->AdvertisingId(), "");
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(b->ConsentBits(), "") << "nothing answered yet";
    ASSERT_TRUE(ConsentStore::Write({"obtained", "0000000001"}));
    EXPECT_EQ(b->ConsentBits(), "0000000001");
    b->SetConsentPluginFails(true);
    EXPECT_THROW(b->ConsentBits(), std::runtime_error);
}
