/*
 * Reads the arguments from left to right into a GameOptions that starts with its defaults. Options
 * that need a value fetch it through one helper that also moves the loop forward, and Number and
 * Size check the numeric ones. The first argument that fails ends the parse with a message and no
 * options, so a caller never sees a half-filled set. A repeated option overwrites the earlier one:
 * `--window --headless` runs headless.
 */
#include "apps/zorvanti/GameOptions.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// A whole number from `lo` to `hi`, the whole text and nothing else.
bool Number(const char* text, int lo, int hi, int& out) {
    // Null arrives here when the option was the last argument and had no value.
    if (!text) return false;
    const std::string_view s = text;
    int v = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The parse stops at the first character that is not part of the number, so "12a" is refused
    // because `end` is not the end of the text. Empty text and numbers too large for an int come
    // back as errors, and `out` is left untouched on refusal.
    if (error != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// "WxH" with each side from 320 to 16384.
bool Size(const char* text, int& w, int& h) {
    if (!text) return false;
    const std::string_view s = text;
    const size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    // Number needs text that ends with a null, which a slice of a view does not have, hence the
    // copies. "1280x720" splits into "1280" and "720"; "640x480x2" leaves "480x2", which Number
    // refuses.
    const std::string a(s.substr(0, x)), b(s.substr(x + 1));
    return Number(a.c_str(), 320, 16384, w) && Number(b.c_str(), 240, 16384, h);
}

// Returning nullopt lets Parse report and leave in a single statement.
std::nullopt_t Refuse(const char* why) {
    std::fprintf(stderr, "%s\n%s", why, GameOptions::Usage());
    return std::nullopt;
}

}  // namespace

const char* GameOptions::Usage() {
    return "usage: zorvanti [--window|--headless] [--fullscreen] [--size WxH] [--frames N] [--autoplay N]\n"
           "                [--screenshots DIR] [--menu demo] [--memory-check] [--tilt] [--data-dir DIR] [--content-dir DIR]\n"
           "                [--content-server URL] [--test-quit-at FRAME escape|close]\n";
}

std::optional<GameOptions> GameOptions::Parse(int argc, char** argv) {
    GameOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves `i` onto the value, so the loop's own step then goes past it; at the end of the
        // arguments it returns null and leaves `i` alone.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--window") {
            o.display = Display::Window;
        } else if (a == "--headless") {
            o.display = Display::Headless;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--size") {
            if (!Size(value(), o.width, o.height)) return Refuse("--size needs WIDTHxHEIGHT, at least 320x240");
        } else if (a == "--frames") {
            if (!Number(value(), 1, 1 << 30, o.frames)) return Refuse("--frames needs a positive count");
            // Without this mark a windowed run would ignore the count and go on until the player
            // quits.
            o.framesGiven = true;
        } else if (a == "--autoplay") {
            if (!Number(value(), 1, 100000, o.autoplay)) return Refuse("--autoplay needs a positive number of races");
        } else if (a == "--screenshots") {
            const char* v = value();
            // An empty folder is refused too, since an empty `screenshotsDir` means that no
            // screenshots are wanted.
            if (!v || !*v) return Refuse("--screenshots needs a folder");
            o.screenshotsDir = v;
        } else if (a == "--menu") {
            const char* v = value();
            if (!v || std::string_view(v) != "demo") return Refuse("--menu takes one front end: demo");
            o.demoMenu = true;
        } else if (a == "--memory-check") {
            o.memoryCheck = true;
        } else if (a == "--tilt") {
            o.tilt = true;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v) return Refuse("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--content-dir") {
            const char* v = value();
            if (!v) return Refuse("--content-dir needs a folder");
            o.contentDir = v;
        } else if (a == "--content-server") {
            const char* v = value();
            if (!v) return Refuse("--content-server needs an address");
            o.contentServer = v;
        } else if (a == "--test-quit-at") {
            const char* frame = value();
            // The frame must be fetched before the word, as each call takes the next argument. A
            // missing word becomes empty text, which matches neither choice and is refused.
            const char* what = value();
            const std::string_view w = what ? what : "";
            if (!Number(frame, 1, 1 << 30, o.testQuitFrame) || (w != "escape" && w != "close"))
                return Refuse("--test-quit-at needs a positive frame and escape or close");
            o.testQuit = w == "escape" ? TestQuit::Escape : TestQuit::Close;
        } else {
            std::fprintf(stderr, "%s", Usage());
            return std::nullopt;
        }
    }
    return o;
}
