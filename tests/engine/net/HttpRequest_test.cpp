/*
 * Runs HttpRequest against a loopback server and checks how a request ends: with a body, an error
 * text, a deadline, a size limit, or by being dropped midway. The tests register paths on the
 * fixture's server, set limits through the static HttpSettings, start a request with Get and poll
 * it before reading results. Where memory matters, a PeakMemory is made just before Get, so its
 * baseline excludes the download.
 */
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpSettings.h"
#include "tests/engine/net/PeakMemory.h"
#include "tests/engine/net/TestHttpServer.h"

using engine::net::HttpRequest;
using engine::net::HttpSettings;
using testing_support::PeakMemory;
using testing_support::TestHttpServer;

namespace {

// Polls like the frame loop does, for at most `ms`.
bool WaitDone(const HttpRequest& r, int ms = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!r.isDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Asked again after the loop, so a request that finishes just as the time runs out still
    // counts. Callers assert on the result, which keeps them from judging a request that is still
    // running.
    return r.isDone();
}

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpSettings::SetConnectTimeoutMs(1000);
        HttpSettings::SetStallTimeoutMs(300);
    }
    // Runs even after a failed ASSERT, so limits set by one test do not reach the next.
    void TearDown() override { HttpSettings::Reset(); }
    // Built anew for each test, so routes do not carry over; it outlives the requests, which are
    // locals of the test bodies.
    TestHttpServer server;
};

TEST_F(HttpRequestTest, GetsBodyWithFullProgress) {
    std::string body(200000, 'x');
    server.Set("/file", {200, body});
    auto r = HttpRequest::Get(server.url("/file"));
    ASSERT_TRUE(WaitDone(*r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->data(), body);
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
}

TEST_F(HttpRequestTest, FailuresEndWithAnErrorTextAndNoBody) {
    server.Set("/500", {500, "oops"});
    server.Set("/big", {200, std::string(5000, 'b')});
    // The 4000 ms hold exceeds both the fixture's 300 ms stall limit and the 3000 ms wait below,
    // so only the stall limit can end this request in time.
    server.Set("/stall", {200, "late", 4000});
    struct Case {
        std::string url;
        std::string errorPart;
        size_t maxBody = size_t{1} << 20;
    };
    const Case cases[] = {
        {server.url("/500"), "HTTP error 500"},
        {server.url("/missing"), "HTTP error 404"},
        {server.url("/big"), "larger than", 1000},
        {server.url("/stall"), "no data received"},
        {"file:///etc/hostname", ""},
        {"http://127.0.0.1:1/", ""},  // nothing listens there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Set for every row, or the 1000 bytes of the "/big" row would stay in force for the rows
        // after it.
        HttpSettings::SetMaxBodyBytes(c.maxBody);
        auto r = HttpRequest::Get(c.url);
        ASSERT_TRUE(WaitDone(*r, 3000));
        EXPECT_NE(r->error(), "");
        // An empty errorPart is found in any text, so for those rows the check above is the one
        // that demands an error.
        EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << r->error();
        EXPECT_EQ(r->data(), "");
    }
}

TEST_F(HttpRequestTest, NotDoneReadsAsNoErrorAndDroppingARunningRequestReturnsPromptly) {
    // Longer than the server's 4000 ms hold, so the stall limit cannot end the request before it
    // is dropped.
    HttpSettings::SetStallTimeoutMs(10000);
    server.Set("/stall", {200, "late", 4000});
    auto r = HttpRequest::Get(server.url("/stall"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(r->error(), "");
    auto start = std::chrono::steady_clock::now();
    r.reset();
    // About 3950 ms of the server's hold remain at the reset, so a destructor that waited for the
    // answer would miss this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(HttpRequestTest, EveryRequestEndsByItsDeadlineEvenWhileBytesKeepComing) {
    // The stall limit alone never ends a server that sends a byte every 40 ms.
    HttpSettings::SetStallTimeoutMs(10000);
    server.SetStream("/trickle", {40});
    server.Set("/quick", {200, "whole body"});
    struct Case {
        std::string path;
        int deadlineMs;
        std::string errorPart;  // empty: it succeeds
    };
    const Case cases[] = {
        {"/trickle", 400, "not finished within 400 ms"},
        {"/trickle", 900, "not finished within 900 ms"},
        {"/quick", 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.deadlineMs));
        HttpSettings::SetDeadlineMs(c.deadlineMs);
        // Taken before Get, so the measured time includes the request's whole life and the lower
        // bound below holds.
        auto start = std::chrono::steady_clock::now();
        auto r = HttpRequest::Get(server.url(c.path));
        ASSERT_TRUE(WaitDone(*r, 5000));
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(r->error().empty(), c.errorPart.empty()) << r->error();
        EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << r->error();
        // The quick row ends here: it finishes before its deadline and has a body, so the checks
        // below do not apply.
        if (c.errorPart.empty()) continue;
        EXPECT_GE(took, std::chrono::milliseconds(c.deadlineMs)) << "bytes were still arriving";
        EXPECT_GT(r->downloadedBytes(), 0u);
        EXPECT_EQ(r->data(), "");
    }
}

TEST_F(HttpRequestTest, BodiesOverTheLimitAreRefusedBeforeTheyAreKept) {
    // The length needs a 64-bit size_t; the braces make a narrower one a compile error instead of
    // a silent truncation.
    server.SetStream("/huge", {0, size_t{10000000000000}});  // 10^13 bytes announced, zeros without end
    server.SetStream("/endless", {0, 0});                   // zeros without a declared length
    server.Set("/1000", {200, std::string(1000, 'k')});
    struct Case {
        std::string path;
        size_t settingsLimit;
        size_t requestLimit;  // 0: none
        bool refused;
        size_t maxRise;  // peak resident memory above the start
    };
    const size_t MB = size_t{1} << 20;
    const Case cases[] = {
        {"/huge", size_t{256} * MB, 0, true, 4 * MB},     // the announced length alone refuses it
        {"/huge", size_t{256} * MB, 2048, true, 4 * MB},
        {"/endless", size_t{256} * MB, 64 * 1024, true, 4 * MB},  // the bundle's expected size ends it
        {"/endless", MB, 0, true, 6 * MB},                // the settings' limit ends it
        {"/1000", size_t{256} * MB, 1000, false, 4 * MB},  // exactly the limit is accepted
        {"/1000", size_t{256} * MB, 999, true, 4 * MB},
        {"/1000", 999, 100000, true, 4 * MB},              // a request cannot widen the settings' limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.settingsLimit) + " " + std::to_string(c.requestLimit));
        HttpSettings::SetMaxBodyBytes(c.settingsLimit);
        // Made per case, since it resets the peak mark. The server shares this process, so its
        // memory counts in the rise too.
        PeakMemory memory;
        auto r = HttpRequest::Get(server.url(c.path), c.requestLimit);
        ASSERT_TRUE(WaitDone(*r, 5000));
        EXPECT_EQ(r->error().find("larger than") != std::string::npos, c.refused) << r->error();
        // The one accepted row is "/1000" with a limit of 1000, hence the fixed size.
        EXPECT_EQ(r->data().size(), c.refused ? 0u : 1000u);
        EXPECT_LT(memory.RiseBytes(), c.maxRise) << "the refused body was kept";
    }
}

TEST_F(HttpRequestTest, ABodyOfKnownLengthTakesLittleMoreMemoryThanItself) {
    // With 12 MiB the bound at the end is 12 + 3 + 2 = 17 MiB, clearly below the 24 MiB of a
    // doubled body.
    const size_t size = size_t{12} << 20;
    server.SetStream("/zeros", {0, size});
    PeakMemory memory;
    auto r = HttpRequest::Get(server.url("/zeros"), size);
    ASSERT_TRUE(WaitDone(*r, 10000));
    // Fatal, because a download that failed early would use little memory and pass the last check
    // for the wrong reason.
    ASSERT_EQ(r->error(), "");
    EXPECT_EQ(r->data().size(), size);
    // A buffer grown by doubling would have held up to twice the body on its way there.
    EXPECT_LT(memory.RiseBytes(), size + size / 4 + (size_t{2} << 20));
}

}  // namespace
