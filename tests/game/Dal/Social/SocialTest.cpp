/*
 * Exercises Facebook start-up, login, graph requests, the full connect chain and the loading of
 * friends' pictures against a fake social service and a local HTTP server. Operations report
 * through their succeeded and failed signals; steps that need the network finish only while
 * runFramesUntil pumps HTTP, the main queue and the fake's queued answers. Tests that raise events
 * directly need no frames, because dispatch is immediate. The Facebook state and the probe address
 * are shared by the whole process, so the fixture resets or restores them around each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/Social/FacebookApi.h"
#include "game/Dal/Social/OpAsyncFbConnect.h"
#include "game/Dal/Social/OpAsyncFillTexturePicFbUser.h"
#include "platform/runtime/MainQueue.h"
#include "tests/game/Dal/Social/FakeSocial.h"
#include "tests/platform/runtime/LocalHttpServer.h"

using services::GraphValue;
using Vx::ComError;
using Calls = fakes::Calls;
namespace ev = services::social_events;

namespace {
using User = Vx::FbUser;
using Connect = Vx::OpAsyncFbConnect;

// Written the way the fake logs a parameter, key=value, and compared exactly, including the spaces
// after the commas.
const std::string kMeFields = "fields=id, first_name, last_name, name, gender, birthday, locale, verified";
const std::string kPictureFields = "fields=picture.width(48).height(48){url}";

// Builds the nesting picture.data.url that the picture step reads. The friends test takes the
// inner "picture" value out of it to place inside a user.
GraphValue pictureReply(const char* url) {
    return GraphValue::Object{{"picture", GraphValue::Object{{"data", GraphValue::Object{{"url", url}}}}}};
}

class SocialTest : public fakes::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Vx::FacebookApi::Reset();
        services::Providers::install(std::static_pointer_cast<services::SocialNetwork>(social));
        // ProbeUrl returns a reference to a shared setting. The old value is kept for TearDown,
        // and the connectivity check is pointed at the local server so that no test depends on a
        // real connection.
        savedProbe = Vx::OpAsyncIsConnected::ProbeUrl();
        Vx::OpAsyncIsConnected::ProbeUrl() = server.url("/ok");
    }
    void TearDown() override {
        Vx::OpAsyncIsConnected::ProbeUrl() = savedProbe;
        Vx::FacebookApi::Reset();
        // Work still queued could refer to objects of the finished test, so it is dropped before
        // another test drains the queue.
        runtime::MainQueue::clear();
        ServiceTest::TearDown();
    }
    template <class Pred>
    bool runFramesUntil(Pred done) {
        // The condition is checked before each frame, so one that already holds costs no waiting.
        // The limit of 2000 frames turns an operation that never ends into a failed test instead
        // of a hang.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            runtime::HttpClient::shared().waitForActivity(20);
            runtime::MainQueue::drain();
            // Answers go out after the main queue is drained, so a request sent by work from that
            // queue is answered in the same frame.
            social->deliverPending();
        }
        // Evaluated once more after the loop, so a condition must tolerate repeated calls and any
        // side effects it has.
        return done();
    }
    void initFacebook() {
        Vx::FacebookApi::Init("app-1", "public_profile,user_friends");
        // Start-up itself logs calls and trace lines; clearing them lets the chain tests compare
        // whole lists.
        social->calls.clear();
        trace.clear();
    }
    // Runs a connect chain to its end; the player logs in when asked.
    std::pair<std::optional<User>, std::optional<ComError>> connect(bool loginAnswer = true) {
        auto op = std::make_shared<Connect>();
        std::optional<User> user;
        std::optional<ComError> error;
        op->succeeded.add([&](const User& u) { user = u; });
        op->failed.add([&](const ComError& e) { error = e; });
        op->call();
        EXPECT_TRUE(runFramesUntil([&] {
            // Only the last call is examined, by its prefix. Once login is answered the chain logs
            // "GET me ...", so the event is not raised again. With loginAnswer false a chain that
            // asks for login would run out of frames and fail.
            if (loginAnswer && !social->calls.empty() && social->calls.back().rfind("login", 0) == 0)
                social->raise(ev::LoggedIn);
            // Either outcome ends the run; the caller tells them apart by which optional is
            // filled.
            return user || error;
        }));
        return {user, error};
    }

    std::shared_ptr<fakes::Social> social = std::make_shared<fakes::Social>();
    testhttp::LocalHttpServer server;
    std::string savedProbe;
};
}  // namespace

TEST_F(SocialTest, FacebookStartsOnlyWhereTheServiceAndFacebookAreSupported) {
    struct Case {
        const char* name;
        bool installed, supported, facebook;
        Calls calls;
        bool initialised;
    };
    // The columns are the name, whether a service is installed, its two support flags, the
    // expected calls and the expected state. The third row shows the order of the checks: the
    // service is created before Facebook support is asked about, so "create" appears without
    // "initFacebook".
    const Case cases[] = {
        {"no service", false, true, true, {}, false},
        {"unsupported", true, false, true, {}, false},
        {"no Facebook", true, true, false, {"create"}, false},
        {"supported", true, true, true, {"create", "initFacebook app-1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Initialisation is process-wide, so without this a row could see the state left by the
        // one before it.
        Vx::FacebookApi::Reset();
        social->calls.clear();
        social->supportedFlag = c.supported;
        social->facebookFlag = c.facebook;
        services::Providers::install(c.installed ? std::static_pointer_cast<services::SocialNetwork>(social)
                                                 : nullptr);
        Vx::FacebookApi::Init("app-1", "public_profile,user_friends");
        EXPECT_EQ(social->calls, c.calls);
        EXPECT_EQ(Vx::FacebookApi::isInitialised(), c.initialised);
        EXPECT_EQ(Vx::FacebookApi::fbPermissions().has_value(), c.initialised);
    }
    // Relies on the supported row being the last one, since only the final trace line is examined.
    EXPECT_EQ(trace.back(), "[Info];[FacebookApi];Facebook isInitialised");
}

TEST_F(SocialTest, LoginPassesAtOnceWhenAuthenticatedAndAnswersOnlyItsOwnRun) {
    social->authenticated = true;
    auto op = std::make_shared<Vx::OpAsyncFbAuthenticate>("public_profile");
    bool ok = false;
    op->succeeded.add([&](const services::NoPayload&) { ok = true; });
    op->call();
    // Success arrives inside call, without a frame being run and without a login request.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(social->calls.empty());

    // The same operation object is run a second time, now on the path that has to ask for login.
    social->authenticated = false;
    std::optional<ComError> error;
    op->failed.add([&](const ComError& e) { error = e; });
    op->call();
    EXPECT_EQ(social->calls, (Calls{"login public_profile"}));
    social->raise(ev::LoginCanceled);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "FB_LOGIN_CANCELED");
    // The error carries the event that caused it, so a caller can tell a cancelled login from
    // other failures by type as well as by message.
    ASSERT_NE(error->event(), nullptr);
    EXPECT_EQ(error->event()->type(), ev::LoginCanceled);
    // A finished operation must take its listeners off the service; otherwise the LoggedIn event
    // raised below would reach it too.
    EXPECT_FALSE(social->hasAnyListener());
    // A later login's events reach only the operation that waits for them.
    auto second = std::make_shared<Vx::OpAsyncFbAuthenticate>("public_profile");
    bool secondOk = false;
    second->succeeded.add([&](const services::NoPayload&) { secondOk = true; });
    second->call();
    social->raise(ev::LoggedIn);
    EXPECT_TRUE(secondOk);
    EXPECT_EQ(error->message(), "FB_LOGIN_CANCELED");
}

TEST_F(SocialTest, GraphRequestsSendTheirFieldsAndMatchRepliesByPathIgnoringCase) {
    // The size 48.7 has to appear as 48 in the request, for both width and height. The friends
    // request nests the same picture field inside user.
    const std::pair<std::shared_ptr<Vx::OpAsyncGraphRequest>, std::string> requests[] = {
        {std::make_shared<Vx::OpAsyncFbGetMyProfileInfo>(), "GET me " + kMeFields},
        {std::make_shared<Vx::OpAsyncFbGetPictureUri>("123", 48.7), "GET 123 " + kPictureFields},
        {std::make_shared<Vx::OpAsyncFbGetFriendsScoreApp>(48),
         "GET app/scores fields=score,user{id,name,picture.width(48).height(48){url}}"},
    };
    // None of the three is answered in this loop, so all of them are waiting on the same service
    // afterwards. The fake has queued failures for them, but deliverPending is never called here,
    // so only the events raised by hand arrive.
    for (const auto& [request, line] : requests) {
        social->calls.clear();
        request->call();
        EXPECT_EQ(social->calls, (Calls{line}));
    }
    auto scores = requests[2].first;
    std::optional<GraphValue> reply;
    scores->succeeded.add([&](const GraphValue& v) { reply = v; });
    // Every waiting request hears this event, yet none asked for that path, so it must be ignored.
    social->raise(ev::GraphReply, "app/friends", "other");
    EXPECT_FALSE(reply);
    // The request was sent for "app/scores"; the different capitals must still match.
    social->raise(ev::GraphReply, "APP/Scores", "mine");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->asString(), "mine");

    auto me = requests[0].first;
    std::optional<ComError> error;
    me->failed.add([&](const ComError& e) { error = e; });
    // The failure also matches without regard to case and ends only the "me" request. The picture
    // request for "123" goes on waiting.
    social->raise(ev::GraphFailed, "ME");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "FB_REQUEST_FAILED");
    EXPECT_EQ(error->event()->type(), ev::GraphFailed);
    social->raise(ev::GraphFailed, "123");  // ends the last one still waiting
    EXPECT_FALSE(requests[1].first->isRunning());
}

TEST_F(SocialTest, AUserIdThatIsNotAPlainIdIsNeverSentAsAPath) {
    // Each id would change the meaning of the path or leave it empty: a slash, a parent step,
    // nothing at all, a space and a query. The operation must fail within call, before anything is
    // sent.
    for (const char* id : {"me/friends", "../app", "", "1 2", "123?fields=x"}) {
        SCOPED_TRACE(id);
        social->calls.clear();
        auto op = std::make_shared<Vx::OpAsyncFbGetPictureUri>(id, 48);
        std::optional<ComError> error;
        op->failed.add([&](const ComError& e) { error = e; });
        op->call();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(), "FB_REQUEST_FAILED");
        EXPECT_TRUE(social->calls.empty());
    }
}

TEST_F(SocialTest, TheConnectChainFillsTheUser) {
    initFacebook();
    social->replies["me"] = GraphValue::Object{
        {"id", "123"},        {"first_name", "Ann"},      {"last_name", "Lee"}, {"name", "Ann Lee"},
        {"gender", "female"}, {"birthday", "01/02/1990"}, {"locale", "fr_FR"},  {"verified", true}};
    // The picture is requested under the id from the profile reply, so this key must equal the
    // "id" above.
    social->replies["123"] = pictureReply("http://pic/123");
    auto [user, error] = connect();
    ASSERT_TRUE(user) << (error ? error->toString() : "");
    // The whole sequence is fixed: login with the permissions given to Init, then the profile,
    // then the picture.
    EXPECT_EQ(social->calls, (Calls{"login public_profile,user_friends", "GET me " + kMeFields,
                                    "GET 123 " + kPictureFields}));
    EXPECT_EQ(user->fb_idUser, "123");
    EXPECT_EQ(user->fb_firstName, "Ann");
    EXPECT_EQ(user->fb_lastName, "Lee");
    EXPECT_EQ(user->fb_name, "Ann Lee");
    EXPECT_TRUE(user->fb_gender);
    EXPECT_FALSE(user->fb_birthday);
    EXPECT_EQ(user->fb_locale, "fr_FR");
    EXPECT_TRUE(user->fb_verified);
    EXPECT_EQ(user->fb_pictureUri, "http://pic/123");

    // Already logged in: straight to "me".
    social->calls.clear();
    social->authenticated = true;
    // No login answer is offered, so the chain can end only if it skips that step.
    auto again = connect(false);
    ASSERT_TRUE(again.first);
    EXPECT_EQ(social->calls.front(), "GET me " + kMeFields);
}

TEST_F(SocialTest, AnUnreadableProfileValueStopsTheCopyButNotTheChain) {
    initFacebook();
    social->authenticated = true;
    social->replies["7"] = GraphValue::Object{};  // no picture address
    // The id is a number here and must become the text "7", which is also the path of the picture
    // request. "verified" is text where a flag is expected, so copying stops there; the locale,
    // read earlier, is kept and fb_verified stays false.
    social->replies["me"] =
        GraphValue::Object{{"id", 7}, {"name", "Bo"}, {"locale", "en_GB"}, {"verified", "yes"}};
    auto [user, error] = connect();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->fb_idUser, "7");
    EXPECT_FALSE(user->fb_gender);  // no gender text
    EXPECT_EQ(user->fb_locale, "en_GB");
    EXPECT_FALSE(user->fb_verified);
    EXPECT_EQ(user->fb_pictureUri, "");
    // One line for each problem, in the order of the steps. The missing address also leaves the
    // user valid, with an empty fb_pictureUri.
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "Error: [Error];[OpAsyncFbConnect];the profile reply's verified is not a flag",
                         "Error: [Error];[OpAsyncFbConnect];the picture reply has no picture.data.url"}));
}

TEST_F(SocialTest, FailuresOfTheChainNameTheirStep) {
    struct Case {
        const char* name;
        bool offline, loginCanceled, meReplies;
        const char* message;
        bool loggedOut;
    };
    // Offline fails before login is attempted, so there is nothing to log out of. Once login has
    // been requested, a failure must end with logout, even when the login itself was cancelled.
    const Case cases[] = {
        {"offline", true, false, true, "NOT_CONNECTED", false},
        {"login cancelled", false, true, true, "FB_LOGIN_CANCELED", true},
        {"profile fails", false, false, false, "FB_REQUEST_FAILED", true},
    };
    initFacebook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        social->calls.clear();
        social->replies.clear();
        // Without this entry the fake queues GraphFailed for "me", which produces the third row's
        // failure.
        if (c.meReplies) social->replies["me"] = GraphValue::Object{{"id", "1"}};
        // Nothing listens on a closed port, so the probe is refused and the check fails without
        // leaving the machine.
        Vx::OpAsyncIsConnected::ProbeUrl() =
            c.offline ? "http://127.0.0.1:" + std::to_string(testhttp::closedPort()) + "/"
                      : server.url("/ok");
        auto op = std::make_shared<Connect>();
        std::optional<ComError> error;
        op->failed.add([&](const ComError& e) { error = e; });
        op->call();
        ASSERT_TRUE(runFramesUntil([&] {
            // After a cancelled login the last call becomes "logout", so the event is not raised
            // twice.
            if (!social->calls.empty() && social->calls.back().rfind("login", 0) == 0)
                social->raise(c.loginCanceled ? ev::LoginCanceled : ev::LoggedIn);
            return error.has_value();
        }));
        EXPECT_EQ(error->message(), c.message);
        // The empty check comes first because back() on an empty vector is undefined, and the
        // offline row makes no calls.
        EXPECT_EQ(!social->calls.empty() && social->calls.back() == "logout", c.loggedOut);
        if (c.offline) {
            EXPECT_TRUE(social->calls.empty());
            // The connectivity failure is kept as the cause beneath the chain's own error.
            ASSERT_NE(error->cause(), nullptr);
            EXPECT_EQ(error->cause()->message(), "no internet connection");
        }
    }
}

TEST_F(SocialTest, FriendsRowsComeInReplyOrderAndGetTheirPictures) {
    // Ann's address serves an image and Bob's does not. Ann is used for two rows, so the same
    // address has to fill both of them.
    const GraphValue::Object ann{
        {"id", "a"}, {"name", "Ann"}, {"picture", pictureReply(server.url("/png").c_str())["picture"]}};
    const GraphValue::Object bob{
        {"id", "b"}, {"name", "Bob"}, {"picture", pictureReply(server.url("/missing").c_str())["picture"]}};
    const GraphValue reply =
        GraphValue::Object{{"data", GraphValue::Array{GraphValue::Object{{"score", 90}, {"user", ann}},
                                                      GraphValue::Object{{"score", 40}, {"user", bob}},
                                                      GraphValue::Object{{"score", 10}, {"user", ann}}}}};
    // One pixel wide, so it cannot be mistaken for the downloaded picture, whose width is 3.
    const auto placeholder = display::Texture::solid(1, 1, 0xFF000000);
    for (bool withPlaceholder : {true, false}) {
        SCOPED_TRACE(withPlaceholder ? "placeholder" : "no placeholder");
        // Built anew for each pass, because filling writes the textures into the rows. The
        // operation gets a copy of the list, but its elements are pointers to the same rows, so
        // the results can be read here.
        Vx::LeaderboardItems rows = Vx::LeaderboardItemsFromScores(reply);
        ASSERT_EQ(rows.size(), 3u);
        // The rank follows the position in the reply: index 1 gives rank 2.
        EXPECT_EQ(rows[1]->playerRank, 2);
        EXPECT_EQ(rows[1]->fbUserScore.fb_name, "Bob");
        EXPECT_EQ(rows[1]->fbUserScore.fb_Score, 40);
        EXPECT_EQ(rows[2]->fbUserScore.fb_idUser, "a");
        auto fill =
            std::make_shared<Vx::OpAsyncFillTexturePicFbUser>(rows, withPlaceholder ? placeholder : nullptr);
        int done = 0;
        fill->succeeded.add([&](const services::NoPayload&) { ++done; });
        fill->call();
        // The downloads need frames to complete, so success must not be reported from within call.
        EXPECT_EQ(done, 0);
        ASSERT_TRUE(runFramesUntil([&] { return done > 0; }));
        ASSERT_TRUE(rows[0]->texturePic);
        EXPECT_EQ(rows[0]->texturePic->width(), 3);
        ASSERT_TRUE(rows[2]->texturePic);
        // A failed download does not fail the operation; the row is left with the placeholder, or
        // with no texture if none was given.
        EXPECT_EQ(rows[1]->texturePic, withPlaceholder ? placeholder : nullptr);
    }
}

TEST_F(SocialTest, FillingNoRowsSucceedsAtOnce) {
    auto fill = std::make_shared<Vx::OpAsyncFillTexturePicFbUser>(Vx::LeaderboardItems{}, nullptr);
    bool done = false;
    fill->succeeded.add([&](const services::NoPayload&) { done = true; });
    // With no download to finish later, success has to be signalled from call itself or it would
    // never come.
    fill->call();
    EXPECT_TRUE(done);
}
