#include <gtest/gtest.h>

#include <optional>

#include "framework/Debug/LuTrace.h"
#include "game/Dal/Com/ComError.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/Com/OpAsyncLoadBitmap.h"
#include "game/Dal/Com/PictureHeader.h"
#include "platform/runtime/MainQueue.h"
#include "tests/platform/runtime/LocalHttpServer.h"

using Vx::ComError;
using Vx::OpAsyncIsConnected;
using Vx::OpAsyncLoadBitmap;

namespace {
template <class Pred>
bool runFramesUntil(Pred done) {
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
        runtime::HttpClient::shared().waitForActivity(20);
        runtime::MainQueue::drain();
    }
    return done();
}

std::string closedUrl(const char* path) {
    return "http://127.0.0.1:" + std::to_string(testhttp::closedPort()) + path;
}

class OpAsyncTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Ludora::LuTrace::SetTraceSink([this](std::string_view l) { trace.emplace_back(l); });
        savedUrl = OpAsyncIsConnected::ProbeUrl();
        savedLimits = OpAsyncLoadBitmap::limits();
    }
    void TearDown() override {
        Ludora::LuTrace::SetTraceSink(nullptr);
        OpAsyncIsConnected::ProbeUrl() = savedUrl;
        OpAsyncIsConnected::ProbeIdleTimeoutMs() = 7000;
        OpAsyncLoadBitmap::limits() = savedLimits;
        runtime::MainQueue::clear();
    }

    testhttp::LocalHttpServer server;
    std::vector<std::string> trace;
    std::string savedUrl;
    OpAsyncLoadBitmap::Limits savedLimits;
};
}  // namespace

TEST(ComError, TextFormNamesTheCause) {
    const auto offline = std::make_shared<const ComError>(ComError::NO_INTERNET);
    EXPECT_EQ(offline->toString(), "message : no internet connection ;data : null");
    const ComError chained(ComError::NOT_CONNECTED, offline);
    EXPECT_EQ(chained.cause(), offline.get());
    EXPECT_EQ(chained.event(), nullptr);
    EXPECT_EQ(chained.toString(),
              "message : NOT_CONNECTED ;data : message : no internet connection ;data : null");
}

TEST_F(OpAsyncTest, TheProbeSucceedsOnlyWhenThePageAnswers) {
    struct Case {
        std::string url;
        bool reachable;
    };
    const Case cases[] = {
        {server.url("/ok"), true},    {server.url("/redirect"), true}, {server.url("/missing"), false},
        {server.url("/hang"), false}, {closedUrl("/"), false},         {"file:///etc/hostname", false},
    };
    OpAsyncIsConnected::ProbeIdleTimeoutMs() = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        trace.clear();
        OpAsyncIsConnected::ProbeUrl() = c.url;
        auto probe = std::make_shared<OpAsyncIsConnected>();
        std::optional<bool> reachable;
        std::optional<ComError> error;
        probe->succeeded.add([&](const services::NoPayload&) { reachable = true; });
        probe->failed.add([&](const ComError& e) {
            reachable = false;
            error = e;
        });
        probe->call();
        ASSERT_TRUE(runFramesUntil([&] { return reachable.has_value(); }));
        EXPECT_EQ(*reachable, c.reachable);
        if (c.reachable) {
            EXPECT_TRUE(trace.empty());
        } else {
            EXPECT_EQ(error->toString(), "message : no internet connection ;data : null");
            EXPECT_EQ(trace,
                      (std::vector<std::string>{"[Warning];[OpAsyncIsConnected];no internet connection"}));
        }
        EXPECT_FALSE(probe->isRunning());
    }
}

TEST_F(OpAsyncTest, TwoCallsBeforeTheAnswerMakeOneProbeAndOneAnswer) {
    OpAsyncIsConnected::ProbeUrl() = server.url("/ok");
    auto probe = std::make_shared<OpAsyncIsConnected>();
    int answers = 0;
    probe->succeeded.add([&](const services::NoPayload&) { ++answers; });
    probe->call();
    probe->call();
    ASSERT_TRUE(runFramesUntil([&] { return answers > 0; }));
    for (int frame = 0; frame < 5; ++frame) runtime::MainQueue::drain();
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rfind("HEAD /ok", 0), 0u);
}

TEST_F(OpAsyncTest, AProbeLetGoBeforeItsAnswerStillAnswersItsListeners) {
    OpAsyncIsConnected::ProbeUrl() = server.url("/ok");
    bool answered = false;
    {
        auto probe = std::make_shared<OpAsyncIsConnected>();
        probe->succeeded.add([&](const services::NoPayload&) { answered = true; });
        probe->call();
    }
    EXPECT_TRUE(runFramesUntil([&] { return answered; }));
}

TEST_F(OpAsyncTest, APictureDownloadsWithItsTag) {
    auto load = std::make_shared<OpAsyncLoadBitmap>(server.url("/png"), "user42");
    std::optional<Vx::LoadedBitmap> loaded;
    load->succeeded.add([&](const Vx::LoadedBitmap& b) { loaded = b; });
    load->call();
    ASSERT_TRUE(runFramesUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(loaded->bitmapNameInstance, "user42");
    ASSERT_TRUE(loaded->bitmap);
    EXPECT_EQ(loaded->bitmap->width(), 3);
    EXPECT_EQ(loaded->bitmap->height(), 2);
}

TEST_F(OpAsyncTest, PicturesThatCannotBeFetchedOrAreRefusedFailWithTheirAddress) {
    struct Case {
        std::string url;
        bool refused;
    };
    const Case cases[] = {
        {server.url("/missing"), false}, {server.url("/garbage"), false},
        {server.url("/big"), false},     {server.url("/hang"), false},
        {closedUrl("/png"), false},      {server.url("/redirect-file"), true},
        {"file:///etc/passwd", true},    {"ftp://127.0.0.1/png", true},
    };
    OpAsyncLoadBitmap::limits().maxBytes = 1024;
    OpAsyncLoadBitmap::limits().idleTimeoutMs = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        trace.clear();
        auto load = std::make_shared<OpAsyncLoadBitmap>(c.url, "tag");
        std::optional<std::string> failure;
        load->failed.add([&](const std::string& text) { failure = text; });
        load->call();
        ASSERT_TRUE(runFramesUntil([&] { return failure.has_value(); }));
        const std::string expected =
            c.refused ? OpAsyncLoadBitmap::RefusedText(c.url) : OpAsyncLoadBitmap::NotFoundText(c.url);
        EXPECT_EQ(*failure, expected);
        EXPECT_EQ(trace, (std::vector<std::string>{"Error: [Error];[OpAsyncLoadBitmap];" + expected}));
    }
    EXPECT_EQ(OpAsyncLoadBitmap::NotFoundText("http://x/a.png"),
              "Image at url \"http://x/a.png\" could not be found");
    EXPECT_EQ(OpAsyncLoadBitmap::RefusedText("ftp://x/a.png"),
              "Image could not be loaded because the policy file was missing or something : ftp://x/a.png");
}

TEST_F(OpAsyncTest, APictureLargerThanThePixelCapIsNotDecoded) {
    OpAsyncLoadBitmap::limits().maxSide = 2;  // the served picture is 3 x 2
    auto load = std::make_shared<OpAsyncLoadBitmap>(server.url("/png"), "t");
    std::optional<std::string> failure;
    load->failed.add([&](const std::string& text) { failure = text; });
    load->call();
    ASSERT_TRUE(runFramesUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(*failure, OpAsyncLoadBitmap::NotFoundText(server.url("/png")));
}

TEST(OpAsyncLoadBitmap, AddressesInTextsLoseCredentialsQueryAndFragment) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://user:secret@cdn.example/p/1.jpg?sig=abc&exp=1#top", "http://cdn.example/p/1.jpg"},
        {"https://cdn.example/p@2x.jpg", "https://cdn.example/p@2x.jpg"},
        {"https://a@b/c", "https://b/c"},
        {"not an address?x", "not an address"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(OpAsyncLoadBitmap::RedactedUrl(url), shown);
}

TEST(PictureHeader, SizesFromPngAndJpegHeadersOnly) {
    const std::string png = testhttp::tinyPng();
    std::vector<std::uint8_t> pngBytes(png.begin(), png.end());
    std::vector<std::uint8_t> hugePng = pngBytes;
    hugePng[16] = 0x7f;  // width 0x7f000003
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF,
                                            0xC2, 0x00, 0x11, 0x08, 0x00, 0x30, 0x00, 0x40, 0x03};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    };
    const Case cases[] = {
        {"png", pngBytes, std::pair{3u, 2u}},
        {"huge png", hugePng, std::pair{0x7f000003u, 2u}},
        {"jpeg after an app segment", jpeg, std::pair{0x40u, 0x30u}},
        {"truncated png", std::vector<std::uint8_t>(pngBytes.begin(), pngBytes.begin() + 20), std::nullopt},
        {"truncated jpeg", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 12), std::nullopt},
        {"text", {'h', 'e', 'l', 'l', 'o'}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = Vx::ReadPictureSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->width, c.size->first);
            EXPECT_EQ(size->height, c.size->second);
        }
    }
}
