/*
 * Describes the same set of named assets twice. Write returns their real content as JSON or
 * encoded bytes for the bundle, while the constructor, Material and Texture make light placeholder
 * objects that scene pieces can point at. The two sides meet by name alone, so renaming an asset
 * on one side breaks the reference from the other. Clips are the exception to the placeholders:
 * both sides build them with the same function. Placeholders live in owned_, and the raw pointers
 * handed out last as long as this object.
 */
#include "content/world_actions/WorldActionAssets.h"

#include <cmath>
#include <cstring>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/JsonFields.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"

namespace {
using engine::Json;

Json Col(const engine::Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// Extra properties are merged after the colour, so an extra called _Color would replace the one
// passed in.
Json Mat(const std::string& shader, const engine::Color& c, Json extra = Json::object()) {
    Json props = Json{{"_Color", Col(c)}};
    for (auto& [k, v] : extra.items()) props[k] = v;
    return Json{{"shader", shader}, {"properties", props}};
}

// An image of `w` by `h` from a colour function, as PNG bytes.
template <class F>
std::string Png(int w, int h, F colour) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Channels are expected in 0 to 1 and are truncated, not rounded: 0.85 gives 216.
            // Alpha from the colour function is ignored, so the images come out fully opaque.
            const engine::Color c = colour(x, y);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255), p[3] = 255;
        }
    return engine::RenderAssets::EncodePng(w, h, rgba);
}

// A short crowd murmur: a few detuned tones under a slow swell, 16-bit mono WAV.
std::string Wav() {
    // As many samples as the rate makes the sound exactly one second long.
    const int rate = 22050, n = rate;
    std::vector<int16_t> s(n);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The three amplitudes add up to 0.33 and the swell below peaks at 1, so a sample stays
        // under about 10,814 and cannot overflow 16 bits. The frequencies are whole numbers, so
        // the tones complete whole cycles in the second and the clip can loop without a jump.
        const float v = 0.15f * std::sin(t * 2 * 3.14159f * 180) + 0.1f * std::sin(t * 2 * 3.14159f * 233) +
                        0.08f * std::sin(t * 2 * 3.14159f * 311);
        // The swell rises from 0.6 to 1 at half a second and falls back to 0.6, so the loudness
        // also matches where a loop restarts.
        s[i] = static_cast<int16_t>(v * (0.6f + 0.4f * std::sin(t * 3.14159f)) * 32767);
    }
    std::string out;
    // Values are appended in the machine's own byte order, which fits the little-endian fields of
    // a WAV file on little-endian hosts.
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = n * 2;
    out += "RIFF";
    // The RIFF size counts what follows its own field: 36 header bytes plus 44,100 bytes of
    // samples gives 44,136.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(bytes);
    out.append(reinterpret_cast<const char*>(s.data()), bytes);
    return out;
}

engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<engine::Keyframe> k;
    for (auto [t, v] : keys) k.push_back({t, v, 0, 0});
    return engine::AnimationCurve(std::move(k));
}

// A number of the start countdown: hidden from the start, then shown with a small pop for one second.
std::unique_ptr<engine::AnimationClip> Countdown(int number) {
    // The number must be 1 to 3, because it indexes the show times in reverse: 3 reads entry 0
    // (1.85 s) and 1 reads entry 2 (3.85 s). The clip for 3 therefore ends at 2.85 s, just when
    // the clip for 2 shows its number.
    auto clip = std::make_unique<engine::AnimationClip>(WorldActionAssets::CountdownClip(number));
    const float show = WorldActionAssets::kCountdownShow[3 - number];
    clip->length = show + 1;
    for (const char* axis : {"x", "y", "z"})
        clip->SetCurve("", std::string("Transform.localScale.") + axis, Keys({{show, 1.5f}, {show + 0.25f, 1}}));
    // The events call ActiveNumber by name, with 1 to show and 0 to hide. The last one sits
    // exactly on the clip's length, so shortening the clip would leave the number standing.
    clip->events = {{0, "ActiveNumber", 0, 0, {}}, {show, "ActiveNumber", 0, 1, {}}, {show + 1, "ActiveNumber", 0, 0, {}}};
    return clip;
}

// A bird leaving the ground: the body hops up, pitches nose up and beats its wings (a quick squash of
// its width) before the flight carries it away.
std::unique_ptr<engine::AnimationClip> TakeOff() {
    auto clip = std::make_unique<engine::AnimationClip>(WorldActionAssets::kBirdTakeOff);
    clip->length = 1.2f;
    // The curves address a child called Body, not the animated object itself, which leaves the
    // bird's own position free for the movement action that flies it.
    clip->SetCurve("Body", "Transform.localPosition.y", Keys({{0, 0}, {0.3f, 0.8f}, {0.7f, 1.1f}, {1.2f, 1.2f}}));
    clip->SetCurve("Body", "Transform.localEulerAngles.x", Keys({{0, 0}, {0.3f, -30}, {1.2f, -10}}));
    // The width swings between 0.5 and 1.2 every 0.15 s, three beats in 0.9 s. It starts and ends
    // at 0.5, the width the body is built with, so the pose does not jump.
    clip->SetCurve("Body", "Transform.localScale.x",
                   Keys({{0, 0.5f}, {0.15f, 1.2f}, {0.3f, 0.5f}, {0.45f, 1.2f}, {0.6f, 0.5f}, {0.75f, 1.2f}, {0.9f, 0.5f}}));
    return clip;
}

// Builds new clips on each call. The constructor keeps one set for scene references and Write
// serialises another, so both carry the same names and curves.
std::vector<std::unique_ptr<engine::AnimationClip>> Clips() {
    std::vector<std::unique_ptr<engine::AnimationClip>> out;
    for (int n = 1; n <= 3; ++n) out.push_back(Countdown(n));
    out.push_back(TakeOff());
    return out;
}

}  // namespace

std::string WorldActionAssets::NumberMaterial(int number) {
    return "mat_number_" + std::to_string(number);
}

std::string WorldActionAssets::CountdownClip(int number) {
    return "anim_countdown_" + std::to_string(number);
}

// Finds an existing clip and creates nothing, unlike Material and Texture. An unknown name gives
// null, and the result stays owned by this object.
engine::AnimationClip* WorldActionAssets::Clip(const std::string& name) {
    for (auto& o : owned_)
        if (auto* c = dynamic_cast<engine::AnimationClip*>(o.get()); c && c->name() == name) return c;
    return nullptr;
}

WorldActionAssets::WorldActionAssets() {
    for (auto& c : Clips()) owned_.push_back(std::move(c));
    // The pointer is taken from the heap object, not from the vector slot, so it stays valid when
    // later additions make owned_ grow.
    auto mesh = [&](const char* name) {
        owned_.push_back(std::make_unique<engine::Mesh>(name));
        return static_cast<engine::Mesh*>(owned_.back().get());
    };
    box = mesh("box");
    pyramid = mesh("pyramid");
    plane = mesh("ground");
    owned_.push_back(std::make_unique<engine::VideoClip>("video_screen"));
    video = static_cast<engine::VideoClip*>(owned_.back().get());
    // The placeholder holds no samples; the audible data is what Write emits under the same name.
    owned_.push_back(std::make_unique<engine::AudioClip>("sfx_crowd", engine::PcmData{}));
    crowd = static_cast<engine::AudioClip*>(owned_.back().get());
}

// Defined here because the header only forward-declares engine::Object, and destroying the owned
// pointers needs the complete type.
WorldActionAssets::~WorldActionAssets() = default;

// Each call adds a new object, even for a name used before, so two requests for mat_pole give two
// distinct materials with one name. Compare them by name, not by pointer.
engine::Material* WorldActionAssets::Material(const std::string& name) {
    owned_.push_back(std::make_unique<engine::Material>(engine::Shader::Find(engine::shaders::kLit), name));
    return static_cast<engine::Material*>(owned_.back().get());
}

engine::Texture2D* WorldActionAssets::Texture(const std::string& name) {
    owned_.push_back(std::make_unique<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, name));
    return static_cast<engine::Texture2D*>(owned_.back().get());
}

// Materials refer to textures by name and the list is not in dependency order: mat_screen comes
// before video_screen_0, for example.
std::vector<WorldVisualsWriter::Asset> WorldActionAssets::Write(const engine::Color& seaColor) {
    std::vector<WorldVisualsWriter::Asset> out;
    // An asset carries either JSON or raw bytes; these two helpers leave the other field empty.
    auto json = [&](const std::string& name, const std::string& cls, Json j) { out.push_back({name, cls, std::move(j), {}}); };
    auto bytes = [&](const std::string& name, const std::string& cls, std::string b) {
        out.push_back({name, cls, {}, std::move(b)});
    };
    const std::string lit = "Game/Lit", unlit = "Game/Unlit", particles = "Game/Particles";
    json("mat_bird", "Material", Mat(lit, {0.12f, 0.12f, 0.14f, 1}));
    json("mat_truck", "Material", Mat(lit, {0.85f, 0.45f, 0.1f, 1}));
    json("mat_pole", "Material", Mat(lit, {0.6f, 0.6f, 0.62f, 1}));
    json("mat_blade", "Material", Mat(lit, {0.95f, 0.95f, 0.9f, 1}));
    json("mat_balloon", "Material", Mat(lit, {0.9f, 0.2f, 0.25f, 1}));
    json("mat_buoy", "Material", Mat(lit, {1, 0.4f, 0.05f, 1}));
    json("mat_swell", "Material", Mat(lit, seaColor));
    // The figures 1 to 3 on 5 by 7 cells, yellow on a dark plate.
    static const char* kFigures[3][7] = {{"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
                                         {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
                                         {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}};
    for (int n = 1; n <= 3; ++n) {
        const std::string tex = "tex_number_" + std::to_string(n);
        // Rows from the top; each cell is 4 pixels, with a border of one cell.
        bytes(tex, "Texture2D", Png(28, 36, [n](int x, int y) {
                  // The 28 by 36 image is 7 by 9 cells, and subtracting 1 turns the outer ring
                  // into border. Pixel (12, 4) gives cell (2, 0), the lit top of the 1; x from 0
                  // to 3 gives -1 and x from 24 gives 5, both outside the figure.
                  const int cx = x / 4 - 1, cy = y / 4 - 1;
                  const bool lit = cx >= 0 && cx < 5 && cy >= 0 && cy < 7 && kFigures[n - 1][cy][cx] == '#';
                  return lit ? engine::Color{1, 0.85f, 0.1f, 1} : engine::Color{0.1f, 0.1f, 0.15f, 1};
              }));
        json(NumberMaterial(n), "Material", Mat(unlit, {1, 1, 1, 1}, Json{{"_MainTex", Json{{"texture", tex}}}}));
    }
    json("mat_number_shadow", "Material", Mat("Game/Unlit Transparent", {0, 0, 0, 0.5f}));
    json("mat_stand", "Material", Mat(lit, {0.35f, 0.38f, 0.5f, 1}));
    // The sign glows only while its keyword is on; the blink switches it.
    json("mat_sign_glow", "Material", Mat(lit, {0.08f, 0.08f, 0.1f, 1}, Json{{"_EmissionColor", Col({1, 0.2f, 0.6f, 1})}}));
    json("mat_guide_line", "Material", Mat(unlit, {0.2f, 0.9f, 1, 1}));
    json("mat_firework", "Material", Mat(particles, {1, 0.7f, 0.3f, 1}));
    json("mat_rain", "Material", Mat(particles, {0.7f, 0.75f, 0.85f, 0.6f}));
    json("mat_splash", "Material", Mat(particles, {0.9f, 0.95f, 1, 0.8f}));
    json("mat_screen", "Material", Mat(unlit, {1, 1, 1, 1}, Json{{"_MainTex", Json{{"texture", "video_screen_0"}}}}));
    json("mat_finish_stripes", "Material",
         Mat(unlit, {1, 1, 1, 1},
             Json{{"_MainTex", Json{{"texture", "tex_finish_checker"}}}, {"_MainTex_ST", Json::array({8, 1, 0, 0})}}));
    // Cells are 4 pixels wide and 8 high, so the image holds 4 columns by 2 rows. Pixel (5, 9)
    // gives 1 + 1, which is even and so white.
    bytes("tex_finish_checker", "Texture2D",
          Png(16, 16, [](int x, int y) { return ((x / 4 + y / 8) % 2) ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1}; }));
    Json frames = Json::array();
    for (int f = 0; f < kVideoFrames; ++f) {
        const std::string name = "video_screen_" + std::to_string(f);
        // A bar sweeping across a field that changes colour from frame to frame.
        bytes(name, "Texture2D", Png(32, 18, [f](int x, int) {
                  // The bar is 8 pixels wide, so 4 frames cover the 32 pixel width exactly. With a
                  // larger kVideoFrames the later frames would show no bar.
                  const bool bar = x / 8 == f;
                  const float hue = static_cast<float>(f) / kVideoFrames;
                  return bar ? engine::Color{1, 1, 1, 1} : engine::Color{0.3f + 0.7f * hue, 0.8f - 0.6f * hue, 0.5f, 1};
              }));
        frames.push_back(name);
    }
    // Four frames at 4 per second make one sweep of the bar last one second.
    json("video_screen", "VideoClip", Json{{"frameRate", 4}, {"frames", frames}});
    for (int f = 0; f < kFlagFrames; ++f)
        bytes("sprite_flag_" + std::to_string(f), "Texture2D", Png(16, 16, [f](int x, int y) {
                  // The flag's wave moves one third along each frame.
                  const float wave = std::sin((x + f * 5) * 0.6f) * 2;
                  // The edge between white and red wanders between rows 6 and 10. At x = 0 in
                  // frame 0 the wave is 0, so row 8 is white and row 9 is red.
                  return y > 8 + wave ? engine::Color{0.9f, 0.1f, 0.1f, 1} : engine::Color{1, 1, 1, 1};
              }));
    bytes("sfx_crowd", "AudioClip", Wav());
    for (auto& c : Clips()) json(c->name(), "AnimationClip", engine::ToJson(*c));
    return out;
}
