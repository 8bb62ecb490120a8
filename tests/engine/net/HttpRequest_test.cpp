#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpSettings.h"
#include "tests/engine/net/TestHttpServer.h"

using engine::net::HttpRequest;
using engine::net::HttpSettings;
using testing_support::TestHttpServer;

namespace {

// Polls like the frame loop does, for at most `ms`.
bool WaitDone(const HttpRequest& r, int ms = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!r.isDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return r.isDone();
}

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpSettings::SetConnectTimeoutMs(1000);
        HttpSettings::SetStallTimeoutMs(300);
    }
    void TearDown() override { HttpSettings::Reset(); }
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
        HttpSettings::SetMaxBodyBytes(c.maxBody);
        auto r = HttpRequest::Get(c.url);
        ASSERT_TRUE(WaitDone(*r, 3000));
        EXPECT_NE(r->error(), "");
        EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << r->error();
        EXPECT_EQ(r->data(), "");
    }
}

TEST_F(HttpRequestTest, NotDoneReadsAsNoErrorAndDroppingARunningRequestReturnsPromptly) {
    HttpSettings::SetStallTimeoutMs(10000);
    server.Set("/stall", {200, "late", 4000});
    auto r = HttpRequest::Get(server.url("/stall"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(r->error(), "");
    auto start = std::chrono::steady_clock::now();
    r.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
