/*
 * Keeps a short sliding window of one counter's samples, registering with ProfilerCounters only
 * when that counter is known.
 */
#include "shell/devtools/ProfilerRecorder.h"

#include "shell/devtools/ProfilerCounters.h"

void ProfilerRecorder::Start(ProfilerCategory _category, std::string _counter, int _capacity) {
    // Unregisters under the old settings before they are overwritten, and drops old samples.
    Dispose();
    category_ = _category;
    counter_ = std::move(_counter);
    capacity_ = _capacity < 0 ? 0 : _capacity;
    running_ = true;
    known_ = ProfilerCounters::Knows(category_, counter_);
    if (known_) ProfilerCounters::Register(this);
}

void ProfilerRecorder::Dispose() {
    if (running_ && known_) ProfilerCounters::Unregister(this);
    running_ = known_ = false;
    samples_.clear();
}

void ProfilerRecorder::Push(int64_t _value) {
    if (capacity_ == 0) return;
    // With capacity 3, pushing 4 onto 1, 2, 3 leaves 2, 3, 4.
    if (static_cast<int>(samples_.size()) == capacity_) samples_.erase(samples_.begin());
    samples_.push_back(_value);
}
