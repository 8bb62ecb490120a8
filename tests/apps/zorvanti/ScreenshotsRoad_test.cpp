// The game in an off-screen window plays one race of its automatic road and saves a picture of each screen:
// the splash, the main menu, the loading screen, the race and the result each get one, each differs from the
// picture before it, and the race's picture has the HUD in its top-right corner, the player's car in the
// lower middle and the road across the bottom, each with something drawn in it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/Engine.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestSupport.h"

namespace {

struct Region {
    float x0, y0, x1, y1;  // shares of the picture, y from the top
};

// The mean and spread of the luminance in a region (0..255), rows stored from the bottom up.
std::pair<double, double> Luminance(const engine::Texture2D& t, Region r) {
    const int w = t.width(), h = t.height();
    const auto& px = t.pixels();
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = static_cast<int>(r.y0 * h); y < static_cast<int>(r.y1 * h); ++y)
        for (int x = static_cast<int>(r.x0 * w); x < static_cast<int>(r.x1 * w); ++x) {
            const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
            const double l = 0.299 * px[i] + 0.587 * px[i + 1] + 0.114 * px[i + 2];
            sum += l;
            sq += l * l;
            ++n;
        }
    const double mean = n ? sum / n : 0;
    return {mean, n ? std::sqrt(std::max(0.0, sq / n - mean * mean)) : 0};
}

double MeanDifference(const engine::Texture2D& a, const engine::Texture2D& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 255;
    double d = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) d += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return d / static_cast<double>(a.pixels().size());
}

}  // namespace

TEST(ScreenshotsRoad, EachScreenOfARaceGetsAPictureAndTheRaceShowsRoadCarsAndHud) {
    const std::string dir = testing_support::MakeScratchDir("zorvanti-shots");
    const std::string shots = dir + "/shots";
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ") +
                            GAME_BINARY_ZORVANTI + " --window --size 640x360 --autoplay 1 --screenshots " + shots +
                            " --data-dir " + dir + "/data > " + dir + "/out.txt 2> " + dir + "/err.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << dir << "/out.txt";

    engine::EngineOptions o;
    o.headless = true;
    engine::Engine::Init(o);
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(shots)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::map<std::string, std::unique_ptr<engine::Texture2D>> byScreen;
    std::unique_ptr<engine::Texture2D> previous;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        auto picture = engine::ImageConversion::ReadFile(f.string());
        ASSERT_TRUE(picture);
        if (previous) {
            EXPECT_GT(MeanDifference(*picture, *previous), 1.0) << "the same picture as the one before";
        }
        previous = engine::ImageConversion::ReadFile(f.string());
        const std::string name = f.stem().string().substr(3);
        if (!byScreen.count(name)) byScreen[name] = std::move(picture);
    }
    for (const char* screen : {"splash", "mainmenu", "raceloading", "race", "raceresult"})
        EXPECT_TRUE(byScreen.count(screen)) << "no picture of " << screen;
    if (!byScreen.count("race")) {
        engine::Engine::Shutdown();
        return;
    }
    const engine::Texture2D& race = *byScreen["race"];
    struct Part {
        const char* what;
        Region region;
    };
    for (const Part& p : {Part{"the HUD's corner buttons", {0.86f, 0.0f, 1.0f, 0.45f}},
                          Part{"the player's car", {0.35f, 0.55f, 0.65f, 0.9f}},
                          Part{"the road", {0.1f, 0.8f, 0.9f, 1.0f}}}) {
        const auto [mean, spread] = Luminance(race, p.region);
        EXPECT_GT(spread, 3.0) << p.what << ": nothing drawn there (mean " << mean << ")";
    }
    if (byScreen.count("raceloading")) {
        const auto hudRace = Luminance(race, {0.86f, 0.0f, 1.0f, 0.45f});
        const auto hudLoading = Luminance(*byScreen["raceloading"], {0.86f, 0.0f, 1.0f, 0.45f});
        EXPECT_NE(hudRace.first, hudLoading.first) << "the HUD's corner looks as on the loading screen";
    }
    engine::Engine::Shutdown();
}
