#pragma once
// One statistics counter read once a frame, keeping its last `capacity` samples. A recorder of a counter
// this engine does not keep is not valid and never gets a sample. Live recorders are sampled at the end of
// every frame by `ProfilerCounters`.

#include <cstdint>
#include <string>
#include <vector>

enum class ProfilerCategory { Internal, Memory, Render };

class ProfilerRecorder {
public:
    ProfilerRecorder() = default;
    ProfilerRecorder(const ProfilerRecorder&) = delete;
    ProfilerRecorder& operator=(const ProfilerRecorder&) = delete;
    ~ProfilerRecorder() { Dispose(); }

    // Starts recording the counter; a recorder already running is stopped first.
    void Start(ProfilerCategory _category, std::string _counter, int _capacity);
    // Stops recording and forgets the samples.
    void Dispose();

    bool Valid() const { return running_ && known_; }
    int Capacity() const { return running_ ? capacity_ : 0; }
    int Count() const { return static_cast<int>(samples_.size()); }
    // The newest sample; 0 before the first.
    int64_t LastValue() const { return samples_.empty() ? 0 : samples_.back(); }
    // The samples, oldest first, at most `Capacity()` of them.
    const std::vector<int64_t>& Samples() const { return samples_; }
    ProfilerCategory category() const { return category_; }
    const std::string& counter() const { return counter_; }

    // Adds one sample, dropping the oldest past the capacity (the counters call it).
    void Push(int64_t _value);

private:
    ProfilerCategory category_ = ProfilerCategory::Internal;
    std::string counter_;
    int capacity_ = 0;
    bool running_ = false, known_ = false;
    std::vector<int64_t> samples_;
};
