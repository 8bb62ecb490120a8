// The telemetry's own proto3 encoding, checked against protoc's raw decoder: every record of the file
// decodes to the field numbers and values written.
#include "engine/sdk/PerformanceTuner.h"
#include "engine/sdk/Proto3Writer.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;

namespace {
using TelemetryTest = sdk_testing::SdkTest;

// The records of a length-delimited file.
std::vector<std::string> Records(const std::string& bytes) {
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
std::string DecodeRaw(const std::string& dir, const std::string& message) {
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
}  // namespace

TEST_F(TelemetryTest, VarintsAndMessagesDecodeAsWritten) {
    struct Case {
        std::string bytes;
        std::string decoded;
    };
    const Case cases[] = {
        {Proto3Writer().Varint(1, 16).bytes(), "1: 16"},
        {Proto3Writer().Varint(1, 1).Varint(2, 300).bytes(), "1: 1 2: 300"},
        {Proto3Writer().Varint(2, 5).Varint(1, 0).bytes(), "2: 5"},  // a zero is left out
        {Proto3Writer().Varint(1, -1).bytes(), "1: 18446744073709551615"},
        {Proto3Writer().Varint(1, int64_t{1} << 40).Bytes(3, Proto3Writer().Varint(1, 7).bytes()).bytes(),
         "1: 1099511627776 3 { 1: 7 }"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeRaw(dataDir, c.bytes), c.decoded);
}

TEST_F(TelemetryTest, EachCallIsOneDelimitedRecordWithItsHandle) {
    PerformanceTuner& t = PerformanceTuner::instance();
    EXPECT_EQ(t.StartLoadingGroup({}, std::nullopt), 0u) << "nothing is recorded before the start";
    int uploads = 0;
    engine::Delegate<void(const std::string&)> counter([&uploads](const std::string&) { ++uploads; });
    t.onUploadLog.Add(counter);
    t.Start(Proto3Writer().Varint(1, 2).bytes());
    t.SetCurrentAnnotation(Proto3Writer().Varint(1, 16).bytes());
    LoadingTimeMetadata m;
    m.state = 5;
    const uint64_t group = t.StartLoadingGroup(m, std::nullopt);
    const uint64_t load = t.StartRecordingLoadingTime(m, Proto3Writer().Varint(2, 1).bytes());
    t.StopRecordingLoadingTime(load);
    t.StopLoadingGroup(group);
    EXPECT_EQ(group, 1u);
    EXPECT_EQ(load, 2u);
    EXPECT_EQ(uploads, 6);
    const auto records = Records(ReadData(LocalPerformanceTuner::kFileName));
    const std::string expected[] = {
        "1: 1 5 { 1: 2 }", "1: 2 3 { 1: 16 }", "1: 3 2: 1 4 { 1: 5 }", "1: 5 2: 2 3 { 2: 1 } 4 { 1: 5 }",
        "1: 6 2: 2",       "1: 4 2: 1",
    };
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(DecodeRaw(dataDir, records[i]), expected[i]) << i;
}
