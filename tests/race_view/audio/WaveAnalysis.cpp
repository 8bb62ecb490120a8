#include "tests/race_view/audio/WaveAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace race_audio_test {

size_t Wave::At(double seconds) const {
    return std::min(samples.size(), static_cast<size_t>(std::max(0.0, seconds) * frequency));
}

namespace {
template <typename T>
T Get(const std::string& b, size_t at) {
    T v{};
    if (at + sizeof v <= b.size()) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}
}  // namespace

std::optional<Wave> ReadWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Wave w;
    int channels = 0, bits = 0, tag = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        size_t size = Get<uint32_t>(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            tag = Get<uint16_t>(b, body);
            channels = Get<uint16_t>(b, body + 2);
            w.frequency = static_cast<int>(Get<uint32_t>(b, body + 4));
            bits = Get<uint16_t>(b, body + 14);
            if (tag == 0xFFFE) tag = Get<uint16_t>(b, body + 24);  // the sub-format of an extensible header
        } else if (id == "data") {
            // A writer that stopped before it closed the file leaves the size unwritten.
            size = std::min(size, b.size() - body);
            if (channels != 1 || !((tag == 3 && bits == 32) || (tag == 1 && bits == 16))) return std::nullopt;
            const size_t n = size / (bits / 8);
            w.samples.resize(n);
            for (size_t i = 0; i < n; ++i)
                w.samples[i] = tag == 3 ? Get<float>(b, body + 4 * i) : Get<int16_t>(b, body + 2 * i) / 32768.0f;
            return w;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

double Rms(const std::vector<float>& s, size_t from, size_t to) {
    to = std::min(to, s.size());
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

Fit FitClip(const std::vector<float>& mix, size_t at, size_t length, const std::vector<float>& clip,
            size_t clipFrom) {
    Fit f;
    if (clip.empty() || at + length > mix.size()) return f;
    double mc = 0, mm = 0, cc = 0;
    for (size_t i = 0, k = clipFrom % clip.size(); i < length; ++i, k = k + 1 == clip.size() ? 0 : k + 1) {
        const double m = mix[at + i], c = clip[k];
        mc += m * c, mm += m * m, cc += c * c;
    }
    if (mm <= 0 || cc <= 0) return f;
    f.correlation = mc / std::sqrt(mm * cc);
    f.gain = mc / cc;
    return f;
}

Placed BestPlace(const std::vector<float>& mix, size_t earliest, size_t latest, size_t length,
                 const std::vector<float>& clip) {
    Placed best;
    best.fit.correlation = -2;
    for (size_t at = earliest; at <= latest; ++at) {
        const Fit f = FitClip(mix, at, length, clip, 0);
        if (f.correlation > best.fit.correlation) best = {f, at};
    }
    return best;
}

}  // namespace race_audio_test
