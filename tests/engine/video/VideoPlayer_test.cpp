// Image-sequence videos: clips read from a bundle's JSON and its textures, and the player stepping them
// onto a material at the clip's rate.
#include <gtest/gtest.h>

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Loads clips from JSON through the registered asset loader, and steps a player by hand and by
// engine frames. The fixture owns three small textures named f0 to f2. Load resolves a clip's
// frame names against them, and the player test puts them into a clip directly. The textures
// themselves are never read: a frame is recognised by which texture the material holds.
class VideoTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        for (int i = 0; i < 3; ++i) frames.push_back(std::make_unique<Texture2D>(2, 2, TextureFormat::RGBA32, false, "f" + std::to_string(i)));
    }
    std::unique_ptr<Object> Load(const std::string& json) {
        const AssetLoaders::Loader* loader = AssetLoaders::Find(VideoClip::kAssetClass);
        EXPECT_NE(loader, nullptr);
        // EXPECT_NE only records the failure and goes on, so the null loader must be caught before
        // it is called.
        if (!loader) return nullptr;
        // The message is shared by the cases, so an old one would make a later refusal look
        // explained.
        error.clear();
        AssetSource src{"clip", VideoClip::kAssetClass, json, [this](std::string_view n) -> Object* {
                            for (auto& f : frames)
                                if (f->name() == n) return f.get();
                            // A name that matches no texture resolves to null, which the loader
                            // must turn into a refusal of the clip.
                            return nullptr;
                        }};
        return (*loader)(src, error);
    }
    std::vector<std::unique_ptr<Texture2D>> frames;
    std::string error;
};

TEST_F(VideoTest, AClipNamesTheBundlesTexturesAsItsFrames) {
    struct Case {
        const char* json;
        int frames;  // -1: refused
        float rate;
    };
    // A missing or negative rate falls back to 8. An empty frame list makes a clip of no frames,
    // while a list that is absent, holds a number or names an unknown texture is refused.
    const Case cases[] = {{R"({"frameRate": 4, "frames": ["f0", "f1", "f2"]})", 3, 4},
                          {R"({"frames": ["f2"]})", 1, 8},
                          {R"({"frameRate": -2, "frames": []})", 0, 8},
                          {R"({"frameRate": 4, "frames": ["f0", "missing"]})", -1, 0},
                          {R"({"frameRate": 4, "frames": [3]})", -1, 0},
                          {R"({"frameRate": 4})", -1, 0},
                          {R"([1, 2])", -1, 0},
                          {R"(not json)", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto made = Load(c.json);
        if (c.frames < 0) {
            EXPECT_EQ(made, nullptr);
            EXPECT_FALSE(error.empty());
            continue;
        }
        auto* clip = dynamic_cast<VideoClip*>(made.get());
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->frameCount(), c.frames);
        EXPECT_FLOAT_EQ(clip->frameRate, c.rate);
    }
}

TEST_F(VideoTest, ThePlayerShowsEachFrameInTurnAndLoopsOrHoldsTheLast) {
    VideoClip clip("screen");
    clip.frameRate = 10;
    for (auto& f : frames) clip.frames.emplace_back(f.get());
    Material material(Shader::Find(shaders::kUnlit));
    auto* go = GameObject::Create("Screen");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(&material);
    auto* player = go->AddComponent<VideoPlayer>();
    player->clip = &clip;
    player->targetMaterialRenderer = r;
    struct Case {
        bool loop;
        std::vector<int> shown;  // the frame after each 0.1 s
        bool playingAtEnd;
    };
    for (const Case& c : {Case{true, {1, 2, 0, 1, 2, 0}, true}, Case{false, {1, 2, 2, 2, 2, 2}, false}}) {
        // Stop rewinds, so the second case starts at frame 0 again, and Play shows that frame
        // before any time has passed.
        player->Stop();
        player->isLooping = c.loop;
        player->Play();
        EXPECT_EQ(material.mainTexture(), frames[0].get());
        std::vector<int> shown;
        for (int i = 0; i < 6; ++i) {
            // The small extra keeps rounding from leaving the time just short of a frame's
            // boundary; over six steps it adds only 0.0006 s.
            player->Advance(0.1f + 1e-4f);
            shown.push_back(player->frame());
            EXPECT_EQ(material.mainTexture(), frames[player->frame()].get());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(player->isPlaying(), c.playingAtEnd);
    }
    // Played by the engine's frames once playing.
    player->Stop();
    player->isLooping = true;
    player->Play();
    // About 0.117 s, past the 0.1 s of the first frame and short of the 0.2 s where the third
    // would begin.
    Engine::RunFrames(7);  // 7/60 s
    EXPECT_EQ(player->frame(), 1);
    player->Pause();
    // Half a second more would bring an unpaused player to about 0.617 s, the sixth step, which
    // loops round to frame 0 and not 1.
    Engine::RunFrames(30);
    EXPECT_EQ(player->frame(), 1) << "paused";
}

}  // namespace
