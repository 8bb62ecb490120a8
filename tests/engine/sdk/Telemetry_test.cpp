// The telemetry's own proto3 encoding, checked against protoc's raw decoder: every record of the file
// decodes to the field numbers and values written.
#include "engine/sdk/PerformanceTuner.h"
#include "engine/sdk/Proto3Writer.h"
#include "tests/engine/sdk/ProtoDecode.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;

namespace {
using TelemetryTest = sdk_testing::SdkTest;

}  // namespace

TEST_F(TelemetryTest, VarintsAndMessagesDecodeAsWritten) {
    struct Case {
        std::string bytes;
        std::string decoded;
    };
    // The raw decoder has no schema, so -1, written as its 64-bit two's complement, reads back as
    // 2^64 - 1. The value 300 needs two varint bytes, and 2^40 shows that nothing is cut to 32
    // bits. In the last case field 3 holds the bytes of another message, which protoc prints as a
    // nested one.
    const Case cases[] = {
        {Proto3Writer().Varint(1, 16).bytes(), "1: 16"},
        {Proto3Writer().Varint(1, 1).Varint(2, 300).bytes(), "1: 1 2: 300"},
        {Proto3Writer().Varint(2, 5).Varint(1, 0).bytes(), "2: 5"},  // a zero is left out
        {Proto3Writer().Varint(1, -1).bytes(), "1: 18446744073709551615"},
        {Proto3Writer().Varint(1, int64_t{1} << 40).Bytes(3, Proto3Writer().Varint(1, 7).bytes()).bytes(),
         "1: 1099511627776 3 { 1: 7 }"},
    };
    for (const Case& c : cases) EXPECT_EQ(sdk_testing::DecodeRaw(dataDir, c.bytes), c.decoded);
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
    // The refused call above used up no handle: the group gets 1 and the load 2, from one shared
    // sequence.
    const uint64_t group = t.StartLoadingGroup(m, std::nullopt);
    const uint64_t load = t.StartRecordingLoadingTime(m, Proto3Writer().Varint(2, 1).bytes());
    t.StopRecordingLoadingTime(load);
    t.StopLoadingGroup(group);
    EXPECT_EQ(group, 1u);
    EXPECT_EQ(load, 2u);
    // One upload for each call since the counter was added: the start, the annotation, two starts
    // and two stops.
    EXPECT_EQ(uploads, 6);
    const auto records = sdk_testing::Records(ReadData(LocalPerformanceTuner::kFileName));
    // Records stand in call order. Field 1 differs for each of the six calls, and field 2 carries
    // the handle from the third record on, so the stops end with 2 for the load and then 1 for the
    // group.
    const std::string expected[] = {
        "1: 1 5 { 1: 2 }", "1: 2 3 { 1: 16 }", "1: 3 2: 1 4 { 1: 5 }", "1: 5 2: 2 3 { 2: 1 } 4 { 1: 5 }",
        "1: 6 2: 2",       "1: 4 2: 1",
    };
    // Must stop the test on a mismatch, since the loop indexes `expected` by the number of
    // records.
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(sdk_testing::DecodeRaw(dataDir, records[i]), expected[i]) << i;
}
