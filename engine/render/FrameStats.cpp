/*
 * Folds a frame's sections into totals per pass or per shader and prints them. Both groupings go
 * through one helper, which merges entries that share a key and sorts them by time, and the text
 * report is built from those two lists.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

template <class Key>
std::vector<FrameSection> Sum(const std::vector<FrameSection>& sections, Key key) {
    std::vector<FrameSection> out;
    for (const FrameSection& s : sections) {
        FrameSection k = key(s);
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const FrameSection& o) { return o.pass == k.pass && o.shader == k.shader; });
        // An unseen key starts a zeroed entry, so a pass met twice with 2 ms and 3 ms ends as one
        // entry of 5 ms.
        if (it == out.end()) it = out.insert(out.end(), k);
        it->ms += s.ms;
        it->pixels += s.pixels;
        it->draws += s.draws;
    }
    // Stable, so groups of equal time stay in the order they were first drawn.
    std::stable_sort(out.begin(), out.end(), [](const FrameSection& a, const FrameSection& b) { return a.ms > b.ms; });
    return out;
}

}  // namespace

std::vector<FrameSection> FrameStats::ByPass() const {
    return Sum(sections, [](const FrameSection& s) { return FrameSection{s.pass, ""}; });
}

std::vector<FrameSection> FrameStats::ByShader() const {
    return Sum(sections, [](const FrameSection& s) { return FrameSection{"", s.shader}; });
}

double FrameStats::totalMs() const {
    double t = 0;
    for (const FrameSection& s : sections) t += s.ms;
    return t;
}

std::string FrameStats::Describe() const {
    std::string out;
    // The floor keeps the percentages from dividing by zero when nothing was timed.
    const double total = std::max(totalMs(), 1e-9);
    auto line = [&](const std::string& name, const FrameSection& s) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "  %-28s %7.2f ms %3.0f%% %6.2f Mpx %4d draws\n", name.c_str(), s.ms,
                      100 * s.ms / total, s.pixels / 1e6, s.draws);
        out += buf;
    };
    out += "passes:\n";
    for (const FrameSection& s : ByPass()) line(s.pass, s);
    out += "shaders:\n";
    for (const FrameSection& s : ByShader()) line(s.shader, s);
    return out;
}

}  // namespace engine
