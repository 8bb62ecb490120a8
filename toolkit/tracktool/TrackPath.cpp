/*
 * Answers pose queries on the sampled centre line by blending the two samples around a distance,
 * and derives the opposite driving direction by mirroring them; both rely on samples sorted by
 * rising distance.
 */
#include "toolkit/tracktool/TrackPath.h"

#include <algorithm>

TrackSample TrackPath::At(float distance) const {
    if (samples.empty()) return {};
    if (distance <= samples.front().distance) return samples.front();
    if (distance >= samples.back().distance) return samples.back();
    auto it = std::lower_bound(samples.begin(), samples.end(), distance,
                               [](const TrackSample& s, float d) { return s.distance < d; });
    // The two clamps above leave a distance strictly inside the range, so it is neither begin()
    // nor end() and it - 1 exists.
    const TrackSample& b = *it;
    const TrackSample& a = *(it - 1);
    const float t = (distance - a.distance) / std::max(b.distance - a.distance, 1e-6f);
    TrackSample s = t < 0.5f ? a : b;
    s.distance = distance;
    s.position = a.position + (b.position - a.position) * t;
    s.forward = glm::normalize(a.forward + (b.forward - a.forward) * t);
    s.right = glm::normalize(a.right + (b.right - a.right) * t);
    return s;
}

TrackPath TrackPath::Reversed() const {
    TrackPath r;
    const float total = length();
    // Walking backwards keeps distances rising: with a length of 100, the sample at 100 becomes 0
    // and the one at 90 becomes 10.
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        TrackSample s = *it;
        s.distance = total - it->distance;
        s.forward = -it->forward;
        s.right = -it->right;
        std::swap(s.leftShoulder, s.rightShoulder);
        s.turnRate = -it->turnRate;
        r.samples.push_back(s);
    }
    return r;
}
