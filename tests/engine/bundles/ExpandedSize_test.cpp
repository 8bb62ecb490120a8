// A bundle's files, read once for every asset that names them, may only expand in proportion to the
// archive: a small download cannot make the game hold gigabytes.
#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleWriter.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// An archive of one file of `bytes` zeros, named by `namings` text assets.
std::string OneFileNamed(size_t bytes, int namings) {
    // However many assets there are, the archive stores the file once, so its own size hardly
    // changes while the counted size grows with `namings`. Zeros compress to almost nothing, which
    // keeps the archive tiny.
    BundleWriter w;
    w.AddRawFile("big", std::string(bytes, '\0'));
    std::string table = R"({"format": 1, "assets": [)";
    for (int i = 0; i < namings; ++i)
        table += (i ? "," : "") + std::string(R"({"name": "t)") + std::to_string(i) +
                 R"(", "class": "TextAsset", "file": "big"})";
    w.SetTable(table + "]}");
    return *w.Write();
}

TEST(ExpandedSize, TheLimitGrowsWithTheArchiveBetweenItsBounds) {
    struct Case {
        size_t archive, limit;
    } cases[] = {
        {0, BundleArchive::kMinExpandedBytes},
        {1000, BundleArchive::kMinExpandedBytes},
        {size_t{1} << 20, size_t{64} << 20},
        {size_t{100} << 20, BundleArchive::kMaxExpandedBytes},
        {SIZE_MAX / 2, BundleArchive::kMaxExpandedBytes},  // no product that wraps round
    };
    // Between the two bounds the limit is 64 times the archive: 1 MB gives 64 MB.
    for (auto& c : cases) EXPECT_EQ(BundleArchive::ExpandedLimit(c.archive), c.limit) << c.archive;
}

TEST(ExpandedSize, EveryNamingOfAFileCounts) {
    const size_t mb = size_t{1} << 20;
    struct Case {
        // The size that counts is bytes times namings. One naming of 3 MB passes, two make 6 MB
        // and fail, and 5 MB fails with a single naming. A total equal to the limit still opens.
        size_t bytes;
        int namings;
        bool opens;
    } cases[] = {
        {3 * mb, 1, true},
        {2 * mb, 2, true},  // exactly the smallest limit
        {2 * mb, 2 + 1, false},
        {3 * mb, 2, false},
        {5 * mb, 1, false},
    };
    for (auto& c : cases) {
        std::string bytes = OneFileNamed(c.bytes, c.namings);
        // Makes sure the archive is small enough for the lower bound to be the limit in force.
        // With a bigger archive the limit would grow and the table above would no longer hold.
        ASSERT_LT(bytes.size() * BundleArchive::kMaxExpansion, BundleArchive::kMinExpandedBytes);
        std::string error;
        auto a = BundleArchive::Open(std::move(bytes), error);
        EXPECT_EQ(static_cast<bool>(a), c.opens) << c.bytes << " x " << c.namings;
        EXPECT_EQ(error.find("out of proportion") != std::string::npos, !c.opens) << error;
    }
}

class ExpandedSizeBundles : public testing_support::EngineTest {};

TEST_F(ExpandedSizeBundles, TheFoundArchiveIsRefusedBeforeAnyCopyIsMade) {
    const std::string found = testing_support::ReadHostileInput("06_bundle_shared_bomb_file.zip");
    ASSERT_GT(found.size(), 200000u);
    // Starts after the input has been read, so only what the load itself allocates is measured.
    testing_support::AllocationWatch watch;
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromMemory(found, "bomb", &error), nullptr);
    EXPECT_NE(error.find("out of proportion"), std::string::npos) << error;
    // Where allocations cannot be watched this check passes by itself.
    EXPECT_TRUE(!watch.available() || watch.largest() < 4 * found.size()) << watch.largest();
    // A failed load must not leave a half-made bundle in the list of loaded ones.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace
