#pragma once
// How far the process's resident memory rose at its highest since this was made: the kernel's high-water
// mark is reset at the start, so a buffer that grew and was freed again still counts.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>

namespace testing_support {

class PeakMemory {
public:
    PeakMemory() {
        std::ofstream("/proc/self/clear_refs") << "5";
        base_ = Read("VmRSS:");
    }
    // Bytes above the resident size at the start.
    size_t RiseBytes() const {
        size_t peak = Read("VmHWM:");
        return peak > base_ ? peak - base_ : 0;
    }
    size_t baseBytes() const { return base_; }

private:
    static size_t Read(const std::string& key) {
        std::ifstream in("/proc/self/status");
        std::string word;
        while (in >> word)
            if (word == key) {
                size_t kb = 0;
                in >> kb;
                return kb * 1024;
            }
        ADD_FAILURE() << key << " not in /proc/self/status";
        return 0;
    }
    size_t base_ = 0;
};

}  // namespace testing_support
