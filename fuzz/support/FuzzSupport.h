#pragma once
// What every fuzz target shares: a quiet headless engine started once, and the input as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz_support {

// Starts a headless engine with a scratch data folder and silences the log (readers log every refusal,
// and a fuzzer feeds them millions of inputs); later calls do nothing.
void StartOnce();

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz_support
