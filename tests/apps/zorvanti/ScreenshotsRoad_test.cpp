// The game in an off-screen window plays one race of its automatic road and saves a picture of each screen,
// with the controls the interface shows at that moment beside it: the splash, the main menu, the loading
// screen, the race, the race's end and the result each get one, each differs from the picture before it,
// and each is checked against what that screen alone draws. A control the interface's own hit test puts in
// front must show its colour in its rectangle (the splash's prompt, the race button, the upgrades, the HUD's
// corner buttons over the race, the result's multiplier and continue, whole over the race's HUD); the
// loading screen covers the race button; the race's end shows the result's finish title over its backdrop,
// without its buttons; the race has something drawn where the player's car and the road are.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "meta/screens/ScreenPalette.h"
#include "tests/support/TestSupport.h"

namespace {

struct Rgb {
    double r, g, b;
};

// A control as the program listed it beside the picture.
struct Control {
    std::string name;
    int x0, y0, x1, y1;  // picture pixels, rows from the top
    double r, g, b, a;
    bool plain, front;
};

std::vector<Control> ReadControls(const std::filesystem::path& file) {
    std::vector<Control> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Control c;
        std::string rect, colour, plain, front;
        if (!std::getline(fields, c.name, '\t') || !std::getline(fields, rect, '\t') ||
            !std::getline(fields, colour, '\t') || !std::getline(fields, plain, '\t') || !std::getline(fields, front))
            continue;
        std::istringstream(rect) >> c.x0 >> c.y0 >> c.x1 >> c.y1;
        std::istringstream(colour) >> c.r >> c.g >> c.b >> c.a;
        c.plain = plain == "1";
        c.front = front == "1";
        out.push_back(c);
    }
    return out;
}

Rgb Pixel(const engine::Texture2D& t, int x, int y) {
    const size_t i = (static_cast<size_t>(t.height() - 1 - y) * t.width() + x) * 4;
    const auto& p = t.pixels();
    return {p[i] / 255.0, p[i + 1] / 255.0, p[i + 2] / 255.0};
}

// The share of the pixels inside a rectangle (its inner part, clear of the edges' smoothing) that pass.
double Share(const engine::Texture2D& t, int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& pass) {
    const int ix = (x1 - x0) / 6, iy = (y1 - y0) / 6;
    int n = 0, hits = 0;
    for (int y = std::max(0, y0 + iy); y < std::min(t.height(), y1 - iy); ++y)
        for (int x = std::max(0, x0 + ix); x < std::min(t.width(), x1 - ix); ++x) {
            ++n;
            hits += pass(Pixel(t, x, y));
        }
    return n ? static_cast<double>(hits) / n : 0;
}

// Pixels that a control of this drawn colour gives: where opaque, its colour or a shade of it (the screens
// darken a button while it pulses); where not, its colour blended over anything between black and white.
bool Shows(const Control& c, Rgb p) {
    constexpr double kTolerance = 0.08;
    if (c.a > 0.99) {
        // Black has no shades.
        if (c.r + c.g + c.b < 0.05) return p.r < kTolerance && p.g < kTolerance && p.b < kTolerance;
        const double k = (p.r * c.r + p.g * c.g + p.b * c.b) / std::max(1e-6, c.r * c.r + c.g * c.g + c.b * c.b);
        return k > 0.5 && k < 1.1 && std::abs(p.r - k * c.r) < kTolerance && std::abs(p.g - k * c.g) < kTolerance &&
               std::abs(p.b - k * c.b) < kTolerance;
    }
    auto channel = [&](double drawn, double got) {
        return got >= c.a * drawn - kTolerance && got <= c.a * drawn + (1 - c.a) + kTolerance;
    };
    return channel(c.r, p.r) && channel(c.g, p.g) && channel(c.b, p.b);
}

double ShareShowing(const engine::Texture2D& t, const Control& c) {
    return Share(t, c.x0, c.y0, c.x1, c.y1, [&](Rgb p) { return Shows(c, p); });
}

// The control of that name the interface puts in front, or none.
const Control* Front(const std::vector<Control>& controls, const std::string& name) {
    for (const Control& c : controls)
        if (c.name == name && c.front) return &c;
    return nullptr;
}

double MeanDifference(const engine::Texture2D& a, const engine::Texture2D& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 255;
    double d = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) d += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return d / static_cast<double>(a.pixels().size());
}

// The spread of the luminance in a region given in shares of the picture.
double Spread(const engine::Texture2D& t, double x0, double y0, double x1, double y1) {
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * t.height()); y < static_cast<int>(y1 * t.height()); ++y)
        for (int x = static_cast<int>(x0 * t.width()); x < static_cast<int>(x1 * t.width()); ++x) {
            const Rgb p = Pixel(t, x, y);
            const double l = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += l;
            sq += l * l;
            ++n;
        }
    const double mean = n ? sum / n : 0;
    return n ? std::sqrt(std::max(0.0, sq / n - mean * mean)) : 0;
}

struct Shot {
    std::unique_ptr<engine::Texture2D> picture;
    std::vector<Control> controls;
};

}  // namespace

TEST(ScreenshotsRoad, EachScreenOfARaceGetsAPictureThatShowsThatScreen) {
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
    for (auto& e : std::filesystem::directory_iterator(shots))
        if (e.path().extension() == ".png") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::map<std::string, Shot> byScreen;
    std::unique_ptr<engine::Texture2D> previous;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        auto picture = engine::ImageConversion::ReadFile(f.string());
        ASSERT_TRUE(picture);
        if (previous) {
            EXPECT_GT(MeanDifference(*picture, *previous), 1.0) << "the same picture as the one before";
        }
        previous = engine::ImageConversion::ReadFile(f.string());
        bool opaque = true;
        for (size_t i = 3; i < picture->pixels().size(); i += 4) opaque = opaque && picture->pixels()[i] == 255;
        EXPECT_TRUE(opaque) << "a window shows no see-through pixels";
        const std::string name = f.stem().string().substr(3);
        std::filesystem::path list = f;
        list.replace_extension(".txt");
        EXPECT_TRUE(std::filesystem::exists(list)) << "no list of the controls beside the picture";
        if (!byScreen.count(name)) byScreen[name] = {std::move(picture), ReadControls(list)};
    }
    for (const char* screen : {"splash", "mainmenu", "raceloading", "race", "race-end", "raceresult"})
        ASSERT_TRUE(byScreen.count(screen)) << "no picture of " << screen << " (see " << shots << ")";

    // The controls each screen puts in front, each showing its colour where the interface says it is.
    const std::map<std::string, std::vector<std::string>> shown = {
        {"splash", {"Tap To Start"}},
        {"mainmenu", {"RaceButton", "Upgrade"}},
        {"raceresult", {"Multiply", "TapToContinue"}},
    };
    for (const auto& [screen, names] : shown)
        for (const std::string& name : names) {
            SCOPED_TRACE(screen + ": " + name);
            const Shot& shot = byScreen[screen];
            const Control* c = Front(shot.controls, name);
            ASSERT_NE(c, nullptr) << "not in front on this screen";
            EXPECT_TRUE(c->plain && c->a > 0.99) << "drawn faded";
            EXPECT_GT(ShareShowing(*shot.picture, *c), 0.4) << "its colour is not where it stands";
        }
    const Control* race = Front(byScreen["mainmenu"].controls, "RaceButton");
    const Control* multiply = Front(byScreen["raceresult"].controls, "Multiply");
    const Control* next = Front(byScreen["raceresult"].controls, "TapToContinue");
    ASSERT_TRUE(race && multiply && next);
    // The result comes over the finished race: nothing of the race's HUD (its letterbox bars are still in)
    // covers its buttons; only the tutorial's pointing hand may stand on the multiplier.
    for (const Control* c : {multiply, next}) {
        EXPECT_GT(ShareShowing(*byScreen["raceresult"].picture, *c), 0.8) << c->name << " is partly covered";
    }
    // The menus' palette is what they are built with.
    EXPECT_NEAR(race->r, screens::palette::kRace.r, 0.01);
    EXPECT_NEAR(multiply->b, screens::palette::kMultiply.b, 0.01);

    // The loading screen covers the main menu: the race button's colour is gone from its place.
    EXPECT_LT(ShareShowing(*byScreen["raceloading"].picture, *race), 0.1) << "the main menu shows through the loading screen";

    // The race: the HUD's corner buttons over the scene (each its dark face blended over the world and its
    // white letter), the player's car and the road drawn below them.
    const Shot& racing = byScreen["race"];
    int corner = 0;
    for (const Control& c : racing.controls) {
        if (!c.front || c.name != "Button" || c.x0 < racing.picture->width() * 0.85 || c.y1 > racing.picture->height() / 2)
            continue;
        SCOPED_TRACE("HUD button at " + std::to_string(c.x0) + "," + std::to_string(c.y0));
        ++corner;
        EXPECT_GT(ShareShowing(*racing.picture, c), 0.4) << "its face is not drawn";
        EXPECT_GT(Share(*racing.picture, c.x0, c.y0, c.x1, c.y1, [](Rgb p) { return p.r > 0.8 && p.g > 0.8 && p.b > 0.8; }),
                  0.005)
            << "no letter on it";
    }
    EXPECT_EQ(corner, 3) << "the pause, camera and automatic-driving buttons";
    EXPECT_GT(Spread(*racing.picture, 0.35, 0.55, 0.65, 0.9), 0.02) << "nothing drawn where the player's car is";
    EXPECT_GT(Spread(*racing.picture, 0.0, 0.8, 0.3, 1.0), 0.0) << "the road's band is empty";
    // Not the intro: no black bars across the top and bottom.
    const auto black = [](Rgb p) { return p.r + p.g + p.b < 0.06; };
    EXPECT_LT(Share(*racing.picture, 0, 0, racing.picture->width(), racing.picture->height() / 10, black), 0.5);
    EXPECT_LT(Share(*racing.picture, 0, racing.picture->height() * 9 / 10, racing.picture->width(),
                    racing.picture->height(), black),
              0.5);

    // The race's end: the result's finish title, light letters in its band across the top, over the result's
    // dark backdrop; the result's buttons not yet there.
    const engine::Texture2D& end = *byScreen["race-end"].picture;
    const int w = end.width(), h = end.height();
    const auto backdrop = [](Rgb p) { return p.r + p.g + p.b < 0.6; };
    const auto letter = [](Rgb p) {
        return std::min({p.r, p.g, p.b}) > 0.4 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 0.08;
    };
    EXPECT_GT(Share(end, w / 5, h * 3 / 10, w * 4 / 5, h * 7 / 10, backdrop), 0.5) << "the race shows through";
    EXPECT_GT(Share(end, w / 5, h * 3 / 100, w * 4 / 5, h / 5, letter), 0.004) << "no finish title";
    EXPECT_LT(ShareShowing(end, *multiply), 0.1) << "the multiplier button already shows";
    EXPECT_LT(ShareShowing(end, *next), 0.1) << "the continue button already shows";
    engine::Engine::Shutdown();
}
