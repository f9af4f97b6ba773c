/*
 * Runs HttpClient against a small local server and checks outcomes, limits, refusals and
 * cancellation. A request goes out through send(), and its answer comes back as a task on the main
 * queue, so a test must drain that queue before a handler can run. fetch() does this for one
 * request, while tests about timing or cancelling drain by hand. The queue is shared by the whole
 * process and is cleared after each test.
 */
#include "platform/runtime/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/runtime/MainQueue.h"
#include "tests/platform/runtime/LocalHttpServer.h"

using runtime::HttpClient;
using runtime::HttpOutcome;
using runtime::HttpRequest;
using runtime::HttpResponse;

namespace {
// Frames until the predicate holds: each one waits briefly for the sockets, then drains the queue
// as the frame loop does.
template <class Pred>
bool runFramesUntil(HttpClient& client, Pred done) {
    // The frame limit makes a lost answer fail the test instead of hanging it.
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
        client.waitForActivity(20);
        runtime::MainQueue::drain();
    }
    return done();
}

std::string text(const HttpResponse& r) {
    return std::string(r.body.begin(), r.body.end());
}

class HttpClientTest : public ::testing::Test {
  protected:
    // Left-over tasks may hold handlers that refer to a finished test's locals.
    void TearDown() override { runtime::MainQueue::clear(); }

    std::optional<HttpResponse> fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        // ASSERT_TRUE cannot be used in a function that returns a value, so callers assert on the
        // returned optional instead.
        EXPECT_TRUE(runFramesUntil(client, [&] { return answer.has_value(); }));
        return answer;
    }

    // Declared before the client so that it is destroyed after it: open transfers end while the
    // server still exists.
    testhttp::LocalHttpServer server;
    HttpClient client;
};
}  // namespace

TEST_F(HttpClientTest, AnswersOfTheLocalRoutes) {
    struct Case {
        const char* path;
        std::size_t cap;
        HttpOutcome outcome;
        long status;
        bool ok;
    };
    // The outcome describes the transfer and ok() the whole result: a 404 is Completed but not ok.
    // The redirect of /redirect-file is not followed, so its 302 remains as the status. /big
    // exceeds a cap of 1024 bytes but fits in 64 KiB.
    const Case cases[] = {
        {"/ok", 1024, HttpOutcome::Completed, 200, true},
        {"/redirect", 1024, HttpOutcome::Completed, 200, true},
        {"/missing", 1024, HttpOutcome::Completed, 404, false},
        {"/garbage", 1024, HttpOutcome::Completed, 200, true},
        {"/redirect-file", 1024, HttpOutcome::Refused, 302, false},
        {"/big", 1024, HttpOutcome::TooLarge, 200, false},
        {"/big", 64 * 1024, HttpOutcome::Completed, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest request{server.url(c.path)};
        request.maxBodyBytes = c.cap;
        auto r = fetch(request);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->outcome, c.outcome);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->ok(), c.ok);
        if (!c.ok) {
            // Only a completed 404 may carry a body; refused and oversized answers must not hand
            // over a partial one.
            EXPECT_TRUE(r->status == 404 || r->body.empty());
        }
    }
}

TEST_F(HttpClientTest, BodiesArriveWhole) {
    auto png = fetch({server.url("/png")});
    ASSERT_TRUE(png);
    EXPECT_EQ(text(*png), testhttp::tinyPng());
    EXPECT_EQ(png->contentType, "image/png");
    auto redirected = fetch({server.url("/redirect")});
    ASSERT_TRUE(redirected);
    EXPECT_EQ(text(*redirected), "hello");
}

TEST_F(HttpClientTest, AnIdleServerTimesOutAndAClosedPortFails) {
    HttpRequest hang{server.url("/hang")};
    // Kept short because /hang never completes and the test has to sit through the whole timeout.
    hang.idleTimeoutMs = 200;
    auto r = fetch(hang);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, HttpOutcome::TimedOut);
    EXPECT_FALSE(r->ok());

    // Nothing listens on this port, so connecting itself fails and the answer carries an error
    // text.
    auto closed = fetch({"http://127.0.0.1:" + std::to_string(testhttp::closedPort()) + "/ok"});
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->outcome, HttpOutcome::Failed);
    EXPECT_FALSE(closed->error.empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
    // Besides other schemes, the list holds addresses without a host, an empty one and one without
    // a scheme.
    const char* refused[] = {"file:///etc/passwd",
                             "ftp://127.0.0.1/ok",
                             "gopher://127.0.0.1/",
                             "http://",
                             "https:///ok",
                             "javascript:alert(1)",
                             "",
                             "127.0.0.1/ok"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(runtime::isHttpUrl(url));
        auto r = fetch({url});
        // A refused address still gets an answer, through the queue like any other.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->outcome, HttpOutcome::Refused);
    }
    // Proves that the refusals came before any request reached the server.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(runtime::isHttpUrl("HTTPS://example.org"));
    EXPECT_TRUE(runtime::isHttpUrl("http://127.0.0.1:8080/a?b"));
}

TEST_F(HttpClientTest, AnswersComeFromTheFrameQueueNeverFromInsideSend) {
    int calls = 0;
    client.send({"ftp://nowhere/"}, [&](const HttpResponse&) { ++calls; });
    // Even a refusal known at once must wait for the drain, so callers never see their handler run
    // inside send().
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(runtime::MainQueue::empty());
    runtime::MainQueue::drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.inFlight(), 0u);
    // A second drain runs whatever the first one posted again, and must not repeat the answer.
    runtime::MainQueue::drain();
    EXPECT_EQ(calls, 1);
    // Nothing in flight: nothing stays posted.
    EXPECT_TRUE(runtime::MainQueue::empty());
}

TEST_F(HttpClientTest, HeadRequestWithoutCache) {
    HttpRequest probe{server.url("/ok")};
    probe.method = runtime::HttpMethod::Head;
    probe.noCache = true;
    auto r = fetch(probe);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok());
    EXPECT_TRUE(r->body.empty());
    auto heads = server.requests();
    ASSERT_EQ(heads.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a "begins with" check.
    EXPECT_EQ(heads[0].rfind("HEAD /ok ", 0), 0u);
    EXPECT_NE(heads[0].find("Cache-Control: no-cache"), std::string::npos);
    EXPECT_NE(heads[0].find("Pragma: no-cache"), std::string::npos);
}

TEST_F(HttpClientTest, CancelledAndOrphanedTransfersAnswerNobody) {
    int calls = 0;
    auto id = client.send({server.url("/hang")}, [&](const HttpResponse&) { ++calls; });
    client.cancel(id);
    EXPECT_EQ(client.inFlight(), 0u);
    // A transfer cancelled by the handler of another that finished in the same poll stays silent.
    runtime::HttpRequestId second = 0;
    // Captures `second` by reference, as it is assigned only on the next line. Both addresses are
    // refused without any network traffic, so the two transfers finish together and the first
    // handler cancels an answer that is already due.
    client.send({"ftp://a/"}, [&](const HttpResponse&) { client.cancel(second); });
    second = client.send({"ftp://b/"}, [&](const HttpResponse&) { ++calls; });
    runtime::MainQueue::drain();
    {
        HttpClient shortLived;
        // The client is destroyed with its transfer still open, and the handler must not run
        // afterwards.
        shortLived.send({server.url("/hang")}, [&](const HttpResponse&) { ++calls; });
    }
    // Gives stray tasks several chances to run before the count is checked.
    for (int frame = 0; frame < 5; ++frame) runtime::MainQueue::drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, HandlersMaySendAgainAndAClearedQueueDoesNotStrandTransfers) {
    std::optional<HttpResponse> second;
    client.send({server.url("/ok")}, [&](const HttpResponse&) {
        client.send({server.url("/png")}, [&](const HttpResponse& r) { second = r; });
    });
    ASSERT_TRUE(runFramesUntil(client, [&] { return second.has_value(); }));
    EXPECT_EQ(text(*second), testhttp::tinyPng());

    std::optional<HttpResponse> stranded, later;
    client.send({server.url("/ok")}, [&](const HttpResponse& r) { stranded = r; });
    // Also throws away the client's own polling task. The next send() has to post a new one, which
    // then serves the stranded transfer as well.
    runtime::MainQueue::clear();
    client.send({server.url("/redirect")}, [&](const HttpResponse& r) { later = r; });
    ASSERT_TRUE(runFramesUntil(client, [&] { return stranded && later; }));
    EXPECT_TRUE(stranded->ok());
    EXPECT_TRUE(later->ok());
}
