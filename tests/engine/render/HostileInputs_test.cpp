// Models, pictures and scene files from outside that once broke their readers: each is refused (or loads
// without the part that lies) with a log line, never reads outside its data, and takes memory in proportion
// to its size.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/TriangleGlb.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using test_models::TriangleGlb;
using testing_support::AllocationWatch;
using testing_support::LogCapture;
using testing_support::ReadHostileInput;

namespace {

// Feeds damaged pictures, models and scene files to their readers and checks both the result and
// the log line. Most inputs are built here by taking a good PNG or triangle model and changing one
// length or offset; others are read from stored files. Each table also holds a good input where
// the reader has one to accept, so that refusing everything would fail too. The picture tests also
// watch the largest single allocation, because a declared size must not decide how much memory is
// taken.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Three pixels wide, so a decoded picture can be told from the 1-wide texture left in place of a
// refused one.
std::vector<uint8_t> SmallPng() {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    return ImageConversion::EncodeToPNG(t);
}

// Writes the highest byte first, the order PNG uses: 0x7FFFFFFF at 8 puts 7F FF FF FF into bytes 8
// to 11. The caller must make sure that four bytes exist from `at` on.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

TEST(HostileInputs, PngChunksMustLieInsideTheFile) {
    const std::vector<uint8_t> good = SmallPng();
    // The signature (8), the header chunk (25) and the closing chunk (12) make 45, so a larger
    // file has picture data as well, and the cuts below stay within it.
    ASSERT_GT(good.size(), 45u);
    auto withFirstChunkLength = [&](uint32_t length) {
        auto b = good;
        // The length sits right after the eight signature bytes.
        PutU32(b, 8, length);  // the header chunk's length
        return b;
    };
    // A closing chunk has no data: 4 bytes of length, 4 of type and 4 of checksum.
    std::vector<uint8_t> noEnd(good.begin(), good.end() - 12);  // the closing chunk cut off
    // Takes the closing chunk and the last 8 bytes of the chunk before it.
    std::vector<uint8_t> cut(good.begin(), good.end() - 20);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // What ChunksFit should answer. Bytes that are not a PNG have no chunks to measure and
        // pass, though loading them still fails.
        bool fits;
    } cases[] = {
        {"a whole picture", good, true},
        {"a chunk declaring 2 GB", withFirstChunkLength(0x7FFFFFFF), false},
        {"a chunk declaring 4 GB", withFirstChunkLength(0xFFFFFFFF), false},
        {"a chunk one byte longer than the file", withFirstChunkLength(static_cast<uint32_t>(good.size())), false},
        {"no closing chunk", noEnd, false},
        {"cut in a chunk", cut, false},
        {"the signature alone", {good.begin(), good.begin() + 8}, false},
        {"not a PNG at all", Bytes("GIF89a...."), true},
        {"the file found", Bytes(ReadHostileInput("10_png_idat_length_2gb.png")), false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(ImageConversion::ChunksFit(c.bytes.data(), c.bytes.size()), c.fits) << c.what;
        LogCapture log;
        AllocationWatch watch;
        Texture2D t(1, 1);
        bool loaded = ImageConversion::LoadImage(t, c.bytes);
        // Fitting chunks alone are not enough: the GIF bytes fit and yet must not load.
        EXPECT_EQ(loaded, c.fits && c.bytes == good) << c.what;
        EXPECT_EQ(log.Contains("Image refused"), !loaded) << c.what;
        // One megabyte is plenty for these small files and far below the 2 or 4 GB declared. Where
        // allocations cannot be watched, the check passes.
        EXPECT_TRUE(!watch.available() || watch.largest() < size_t{1} << 20) << c.what << ": " << watch.largest();
    }
}

// The triangle model with its first buffer view (the positions) or second (the indices) moved.
std::vector<uint8_t> WithView(int view, uint64_t offset, uint64_t length) {
    // The callback edits the model's JSON and leaves the binary data alone, so only the
    // description is wrong.
    return TriangleGlb("m", nullptr, {}, [&](nlohmann::json& j) {
        j["bufferViews"][view]["byteOffset"] = offset;
        j["bufferViews"][view]["byteLength"] = length;
    });
}

TEST(HostileInputs, AccessorsOutsideTheirBufferAreSkippedWithALogLine) {
    struct Case {
        const char* what;
        std::vector<uint8_t> glb;
        // Three positions take 36 bytes, so a view of 35 is too short. An offset of 2^64 - 8 plus
        // 36 wraps round to 28, which looks inside the buffer unless the sum is checked for
        // overflow.
        size_t vertices;
    } cases[] = {
        {"the model as made", TriangleGlb("m"), 3},
        {"positions at an offset near 2^64", WithView(0, 18446744073709551608ull, 36), 0},
        {"positions whose length wraps", WithView(0, 8, 18446744073709551612ull), 0},
        {"positions one byte short", WithView(0, 0, 35), 0},
        {"indices at an offset near 2^64", WithView(1, 18446744073709551608ull, 6), 0},
        {"indices past the buffer", WithView(1, 40, 6), 0},
        {"the file found", Bytes(ReadHostileInput("07_gltf_byteoffset_wrap.glb")), 0},
    };
    for (auto& c : cases) {
        LogCapture log;
        auto model = GltfLoader::Load(c.glb, c.what);
        ASSERT_TRUE(model.has_value()) << c.what;
        // The mesh keeps its place even when its data is skipped, which is why its vertices can be
        // read below.
        ASSERT_EQ(model->meshes.size(), 1u) << c.what;
        EXPECT_EQ(model->meshes[0]->vertices.size(), c.vertices) << c.what;
        // Bad indices cost the mesh its vertices too, so an empty mesh and the log line must come
        // together.
        EXPECT_EQ(log.Contains("skipped"), c.vertices == 0) << c.what;
    }
}

// The triangle model painted with `png`, whose image view is then moved.
std::vector<uint8_t> PaintedWithView(const std::vector<uint8_t>& png, uint64_t offset, uint64_t length) {
    return TriangleGlb("m", nullptr, png, [&](nlohmann::json& j) {
        // View 2 is the picture; views 0 and 1 hold the positions and the indices.
        j["bufferViews"][2]["byteOffset"] = offset;
        j["bufferViews"][2]["byteLength"] = length;
    });
}

TEST(HostileInputs, PicturesInModelsAreCheckedAgainstTheirBuffersBeforeDecoding) {
    const std::vector<uint8_t> png = SmallPng();
    // 36 bytes of positions and 6 of indices make 42, rounded up to a multiple of four.
    const uint64_t at = 44;  // after the positions and the padded indices
    // Here the view is right and the picture inside it is wrong, so the refusal must come from the
    // picture's own check.
    auto huge = png;
    PutU32(huge, 8, 0x7FFFFFFF);
    struct Case {
        const char* what;
        std::vector<uint8_t> model;
        int width;  // of the model's one texture; 1 for the empty one left in its place
        // Null asks for no particular line; otherwise the text tells a bad view from a bad
        // picture.
        const char* logged;
    } cases[] = {
        {"a picture inside its buffer", PaintedWithView(png, at, png.size()), 3, nullptr},
        {"a view past its buffer", PaintedWithView(png, at + 100000, png.size()), 1, "outside its buffer"},
        {"a view running past the end", PaintedWithView(png, at, png.size() + 64), 1, "outside its buffer"},
        {"a view at an offset near 2^64", PaintedWithView(png, 18446744073709551600ull, 8), 1,
         "outside its buffer"},
        {"a picture declaring a 2 GB chunk", PaintedWithView(huge, at, huge.size()), 1, "refused"},
    };
    for (auto& c : cases) {
        LogCapture log;
        AllocationWatch watch;
        auto model = GltfLoader::Load(c.model, c.what);
        ASSERT_TRUE(model.has_value()) << c.what;
        // A refused picture still fills its slot, so the texture count does not change.
        ASSERT_EQ(model->textures.size(), 1u) << c.what;
        EXPECT_EQ(model->textures[0]->width(), c.width) << c.what;
        EXPECT_TRUE(!c.logged || log.Contains(c.logged)) << c.what;
        EXPECT_TRUE(!watch.available() || watch.largest() < size_t{1} << 20) << c.what << ": " << watch.largest();
    }
}

TEST(HostileInputs, TheEmbeddedPictureFoundPastItsBufferIsNeverDecoded) {
    LogCapture log;
    auto model = GltfLoader::Load(Bytes(ReadHostileInput("09_gltf_image_bufferview_offset.gltf")), "found");
    ASSERT_TRUE(model.has_value()) << "the model itself reads; only its picture lies";
    ASSERT_EQ(model->textures.size(), 1u);
    EXPECT_EQ(model->textures[0]->width(), 1);
    EXPECT_TRUE(log.Contains("outside its buffer"));
}

// These cases create scenes, unload them and run frames, so they use the engine fixture, unlike
// the plain reader tests above.
class HostileSceneFiles : public testing_support::EngineTest {};

TEST_F(HostileSceneFiles, ReferencesWithBadComponentIndicesAreRefused) {
    struct Case {
        const char* file;
    } cases[] = {{"01_scene_ref_index_string.json"}, {"02_scene_ref_index_intmin.json"},
                 {"03_scene_ref_index_huge.json"}};
    for (auto& c : cases) {
        LogCapture log;
        Scene* scene = SceneManager::CreateScene("Found");
        auto doc = ParseJson(ReadHostileInput(c.file));
        // The text itself must parse, so that the refusal below comes from Populate and not from
        // the JSON reader.
        ASSERT_TRUE(doc) << c.file;
        EXPECT_FALSE(SceneFile::Populate(*scene, *doc)) << c.file;
        EXPECT_TRUE(log.Contains("component index")) << c.file;
        SceneManager::UnloadSceneAsync("Found");
        // Runs a frame after the unload request, before the next case creates a scene with the
        // same name.
        Engine::RunFrame();
    }
}

}  // namespace
