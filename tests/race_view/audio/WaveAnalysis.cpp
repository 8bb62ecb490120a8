/*
 * Measures loudness and finds a known clip in a mix by comparing samples directly. BestPlace
 * slides the clip over a range of starts and scores each with FitClip, which gathers three sums in
 * one pass and derives both correlation and gain from them.
 */
#include "tests/race_view/audio/WaveAnalysis.h"

#include <algorithm>
#include <cmath>

namespace race_audio_test {

// Times before 0 give the first sample, and times past the end give samples.size().
size_t Wave::At(double seconds) const {
    return std::min(samples.size(), static_cast<size_t>(std::max(0.0, seconds) * frequency));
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
    // A silent stretch or clip would divide by zero, so it keeps the zero fit.
    if (mm <= 0 || cc <= 0) return f;
    f.correlation = mc / std::sqrt(mm * cc);
    f.gain = mc / cc;
    return f;
}

Placed BestPlace(const std::vector<float>& mix, size_t earliest, size_t latest, size_t length,
                 const std::vector<float>& clip) {
    Placed best;
    // Lies below any correlation, so the first place tried is taken; on a tie the earlier place
    // stays.
    best.fit.correlation = -2;
    for (size_t at = earliest; at <= latest; ++at) {
        const Fit f = FitClip(mix, at, length, clip, 0);
        if (f.correlation > best.fit.correlation) best = {f, at};
    }
    return best;
}

}  // namespace race_audio_test
