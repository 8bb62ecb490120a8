#pragma once
// Reading back what the telemetry wrote: the records of a length-delimited file, and protoc's raw
// decoding of one message (protobuf-compiler), white space folded to one line.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace sdk_testing {

// The records of a length-delimited file.
inline std::vector<std::string> Records(const std::string& bytes) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < bytes.size()) {
        uint64_t length = 0;
        int shift = 0;
        while (at < bytes.size()) {
            const auto b = static_cast<unsigned char>(bytes[at++]);
            length |= static_cast<uint64_t>(b & 0x7F) << shift;
            shift += 7;
            if (!(b & 0x80)) break;
        }
        out.push_back(bytes.substr(at, length));
        at += length;
    }
    return out;
}

// protoc's reading of one message, white space folded.
inline std::string DecodeRaw(const std::string& dir, const std::string& message) {
    const std::string file = dir + "/message.bin";
    std::ofstream(file, std::ios::binary) << message;
    auto [out, status] =
        testing_support::RunShell("protoc --decode_raw < " + testing_support::ShellQuote(file));
    EXPECT_EQ(status, 0) << "protoc from protobuf-compiler is needed";
    std::string folded;
    for (char c : out) {
        if (c == '\n' || c == ' ') {
            if (!folded.empty() && folded.back() != ' ') folded += ' ';
        } else {
            folded += c;
        }
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}
}  // namespace sdk_testing
