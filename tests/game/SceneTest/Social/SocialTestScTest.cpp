/*
 * Runs the social test scene against a fake social network and a local HTTP server, and judges it
 * by the traced lines, the stored profile and the calls the fake recorded. SetUp installs the
 * fake, enters the scene and clears the trace; a test then scripts replies and presses F1. Answers
 * come asynchronously, so runUntilTraced keeps network, main queue, fake replies and frames moving
 * until an expected line appears. A request path without a scripted reply stands for a failed
 * request.
 */
#include "game/SceneTest/Social/SocialTestSc.h"

#include <gtest/gtest.h>

#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/Social/FacebookApi.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/MainQueue.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"
#include "tests/game/Dal/Social/FakeSocial.h"
#include "tests/platform/runtime/LocalHttpServer.h"

namespace {

using services::GraphValue;

class SocialTestScTest : public test::DebugTest {
  protected:
    void SetUp() override {
        test::DebugTest::SetUp();
        services::Providers::install(std::static_pointer_cast<services::SocialNetwork>(social));
        Vx::FacebookApi::Init("app-1", "public_profile,user_friends");
        social->authenticated = true;
        // Calls made during the setup are dropped, so that a test can require the list to be
        // empty.
        social->calls.clear();
        Ludora::LuLudora::setScene(std::make_shared<Vx::SocialTestSc>());
        harness->trace.clear();
    }
    // The static API state is reset and queued work is dropped before the base fixture goes, so
    // neither reaches the next test.
    void TearDown() override {
        Vx::FacebookApi::Reset();
        runtime::MainQueue::clear();
        test::DebugTest::TearDown();
    }
    // Points the connection check at the local server and scripts the sign-in. The id in the "me"
    // reply, 123, is itself the path of the second reply, which carries the picture.
    void online() {
        Vx::OpAsyncIsConnected::ProbeUrl() = server.url("/ok");
        social->replies["me"] = GraphValue::Object{{"id", "123"}, {"name", "Ann Lee"}};
        social->replies["123"] = GraphValue::Object{
            {"picture", GraphValue::Object{{"data", GraphValue::Object{{"url", "http://pic/123"}}}}}};
    }
    // Frames, network answers and social-network replies until the line is traced.
    bool runUntilTraced(const std::string& part) {
        // Gives up after 2000 rounds, so a line that never comes gives false instead of a hang.
        // Answers are handed over before the frame runs, so the scene can react to them in the
        // same round.
        for (int frame = 0; frame < 2000 && !tracedPart(part); ++frame) {
            runtime::HttpClient::shared().waitForActivity(20);
            runtime::MainQueue::drain();
            social->deliverPending();
            frames(1);
        }
        return tracedPart(part);
    }

    std::shared_ptr<fakes::Social> social = std::make_shared<fakes::Social>();
    testhttp::LocalHttpServer server;
};

TEST_F(SocialTestScTest, SignsInKeepsTheUserFetchesTheFriendsScoresAndTheirPictures) {
    online();
    // Nobody listens on this port, so the friend's picture cannot be loaded; the test still
    // requires the final line and no warning.
    const std::string closed = "http://127.0.0.1:" + std::to_string(testhttp::closedPort()) + "/pic.png";
    social->replies["app/scores"] = GraphValue::Object{
        {"data", GraphValue::Array{GraphValue::Object{
                     {"score", 40},
                     {"user", GraphValue::Object{
                                  {"id", "7"},
                                  {"name", "Bo"},
                                  {"picture",
                                   GraphValue::Object{{"data", GraphValue::Object{{"url", closed}}}}}}}}}}};
    key(test::kF1);
    ASSERT_TRUE(runUntilTraced("plll"));
    ASSERT_TRUE(profile().fbUser);
    EXPECT_EQ(profile().fbUser->fb_idUser, "123");
    EXPECT_TRUE(tracedPart("[Info];[Vx.SceneTest.Social::SocialTestSc];fb conection succeeded"));
    EXPECT_EQ(social->calls.back(),
              "GET app/scores fields=score,user{id,name,picture.width(48).height(48){url}}");
    EXPECT_FALSE(tracedPart("[Warning]"));
    EXPECT_EQ(tracedCount("plll"), 1);
}

TEST_F(SocialTestScTest, WithoutInternetOneWarningAndNothingChanges) {
    // Compared with the state before the key, so the test holds whether or not the profile starts
    // with a user.
    const bool hadUser = profile().fbUser.has_value();
    key(test::kF1);
    ASSERT_TRUE(runUntilTraced("[Warning]"));
    EXPECT_TRUE(tracedPart("[Warning];[Vx.SceneTest.Social::SocialTestSc];NOT_CONNECTED"));
    EXPECT_EQ(profile().fbUser.has_value(), hadUser);
    if (profile().fbUser) {
        EXPECT_EQ(profile().fbUser->fb_idUser, "");
    }
    // The connection check comes before any social request, so the fake must have seen none.
    EXPECT_TRUE(social->calls.empty());
}

TEST_F(SocialTestScTest, AFailedFriendsRequestEndsInOneWarningAfterTheUserIsKept) {
    online();  // no reply for the friends' scores
    key(test::kF1);
    ASSERT_TRUE(runUntilTraced("[Warning]"));
    EXPECT_TRUE(tracedPart("[Warning];[Vx.SceneTest.Social::SocialTestSc];FB_REQUEST_FAILED"));
    ASSERT_TRUE(profile().fbUser);
    EXPECT_EQ(profile().fbUser->fb_idUser, "123");
    EXPECT_FALSE(tracedPart("plll"));
    // Neither key may send a request of its own: the last recorded call stays the one F1 led to.
    key(test::kF2);
    key(test::kF3);
    EXPECT_EQ(social->calls.back(),
              "GET app/scores fields=score,user{id,name,picture.width(48).height(48){url}}");
}

}  // namespace
