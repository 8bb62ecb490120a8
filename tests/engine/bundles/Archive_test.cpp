/*
 * Writes small bundles in memory and reads them back, whole and damaged, to pin down what the
 * archive reader accepts. BundleWriter turns assets or a handmade table into bytes, BundleArchive
 * checks the table and serves files, and AssetBundle builds objects on top of it. Bad input has to
 * come back as an empty result with an error text, not as a crash. The name checks at the end
 * cover the rules that keep a bundle's name or path inside its folder.
 */
#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleName.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/Hash128.h"
#include "engine/bundles/RenderAssets.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Builds the same three assets on each call, in a fixed order that the table checks rely on. The
// result of Write is dereferenced unchecked, so these inputs must stay valid.
std::string SmallBundle() {
    BundleWriter w;
    w.AddAsset("Greeting", "TextAsset", "hello");
    w.AddAsset("Dot", "Texture2D", RenderAssets::EncodePng(2, 2, std::vector<uint8_t>(16, 200)));
    w.AddAsset("Car", "GameObject", R"({"name":"Car","children":[{"name":"Wheel"}]})");
    return *w.Write();
}

TEST(BundleArchive, RoundTripsItsTableAndFiles) {
    std::string error;
    auto a = BundleArchive::Open(SmallBundle(), error);
    ASSERT_TRUE(a) << error;
    ASSERT_EQ(a->assets().size(), 3u);
    EXPECT_EQ(a->assets()[0].name, "Greeting");
    EXPECT_EQ(a->assets()[0].className, "TextAsset");
    // Contents are read by the file path stored in the table, not by the asset's name.
    EXPECT_EQ(*a->Read(a->assets()[0].file, error), "hello");
    EXPECT_FALSE(a->Read("nothing/here", error));
}

TEST(BundleArchive, SameInputGivesSameBytesAndHash) {
    // Two separate writers must agree byte for byte, so nothing that varies from run to run may
    // enter the archive.
    EXPECT_EQ(SmallBundle(), SmallBundle());
    EXPECT_EQ(Hash128::Of(SmallBundle()), Hash128::Of(SmallBundle()));
    EXPECT_NE(Hash128::Of("a"), Hash128::Of("b"));
    Hash128 h = Hash128::Of("content");
    EXPECT_EQ(Hash128::Parse(h.ToString()), h);
    EXPECT_FALSE(Hash128::Parse("xyz"));
    // The length is right for a hash, but 'g' is no hex digit; \"xyz\" above fails already by its
    // length.
    EXPECT_FALSE(Hash128::Parse(std::string(32, 'g')));
}

TEST(BundleArchive, RefusesMalformedTables) {
    // Wraps a handmade table in an otherwise sound archive that really holds a.txt, so a refusal
    // comes from the table.
    auto with = [](std::string table) {
        BundleWriter w;
        w.AddRawFile("a.txt", "x");
        w.SetTable(std::move(table));
        return *w.Write();
    };
    const std::string tables[] = {
        "not json",
        "[1,2]",
        R"({"format":99})",
        R"({"format":1,"assets":{}})",
        R"({"format":1,"assets":[{"name":"a","class":"TextAsset","file":"../a.txt"}]})",
        R"({"format":1,"assets":[{"name":"a","class":"TextAsset","file":"/etc/passwd"}]})",
        R"({"format":1,"assets":[{"name":"a","class":"TextAsset"}]})",
        R"({"format":1,"scenes":[{"path":"","file":"a.txt"}]})",
    };
    for (const std::string& t : tables) {
        SCOPED_TRACE(t);
        std::string error;
        EXPECT_FALSE(BundleArchive::Open(with(t), error));
        EXPECT_NE(error, "");
    }
}

class DamagedBundles : public testing_support::EngineTest {};

TEST_F(DamagedBundles, TruncatedOrMutatedArchivesNeverCrash) {
    testing_support::LogCapture log;
    const std::string good = SmallBundle();
    int opened = 0;
    // Starts with an empty input and stays short of the full length, so every piece lacks its end.
    for (size_t len = 0; len < good.size(); len += 7) {
        std::string error;
        if (AssetBundle* b = AssetBundle::LoadFromMemory(good.substr(0, len), "cut", &error)) {
            b->LoadAllAssets();
            b->Unload(true);
            ++opened;
        } else {
            EXPECT_NE(error, "");
        }
    }
    EXPECT_EQ(opened, 0) << "a cut archive has no central directory";
    for (size_t at = 0; at < good.size(); at += 3) {
        std::string bad = good;
        // XOR with a nonzero value always changes the byte. Such a bundle may still open, so
        // neither outcome is asserted, only that loading survives and nothing stays registered.
        bad[at] = static_cast<char>(bad[at] ^ 0x5A);
        if (AssetBundle* b = AssetBundle::LoadFromMemory(bad, "mutated")) {
            b->LoadAllAssets();  // damaged entries are skipped with a log line
            b->Unload(true);
        }
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST(BundleName, RefusesNamesThatLeaveTheirFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"car - $general", true},
        {"text-english", true},
        {"ui_metagame_worlds", true},
        {"..", false},
        {".", false},
        {"../x", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"", false},
        {"c:x", false},
        {"a\nb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BundleName::IsSafe(c.name), c.safe) << c.name;
    // A relative path may go through folders, unlike the bare '..' forms above it may not climb or
    // start at the root.
    EXPECT_TRUE(BundleName::IsSafeRelativePath("assets/0.json"));
    EXPECT_FALSE(BundleName::IsSafeRelativePath("assets/../../x"));
    EXPECT_FALSE(BundleName::IsSafeRelativePath("/abs"));
    EXPECT_TRUE(BundleName::EqualsIgnoreCase("Garage", "gARAGE"));
}

}  // namespace
