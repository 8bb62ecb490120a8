#pragma once
// Finding sounds in a one-channel mix: loudness per window, and how well a known clip lines up with a stretch
// of the mix.
#include <cstddef>
#include <vector>

namespace race_audio_test {

struct Wave {
    int frequency = 0;
    std::vector<float> samples;  // one channel, as mixed: floats are not clamped to -1..1

    size_t At(double seconds) const;
};

// Root mean square of samples [from, to).
double Rms(const std::vector<float>& s, size_t from, size_t to);

// How much of the stretch [at, at + length) of `mix` the clip explains when it sounds from `at` on (from its
// sample `clipFrom`, wrapping round its end as a loop does): the normalised correlation (0..1 for a clip that
// sounds there) and the least-squares gain of the clip in the mix.
struct Fit {
    double correlation = 0;
    double gain = 0;
};
Fit FitClip(const std::vector<float>& mix, size_t at, size_t length, const std::vector<float>& clip,
            size_t clipFrom);

// The best fit of the clip starting anywhere from sample `earliest` to `latest` of the mix.
struct Placed {
    Fit fit;
    size_t at = 0;
};
Placed BestPlace(const std::vector<float>& mix, size_t earliest, size_t latest, size_t length,
                 const std::vector<float>& clip);

}  // namespace race_audio_test
