/*
 * Opens the leaderboard panel in a live home world and checks which items its list shows for each
 * state of the social network: unsupported, logged out, loading, filled or failed. The fixture
 * installs a scripted social network and points the connectivity probe at a local server before
 * any test body runs. Requests, logins and invitations all land in the fake's one list of calls,
 * so tests clear it before the step they measure. Replies and login answers are handed over by
 * answerUntil, which leaves the loading view observable between opening and answer.
 */
#include "game/Com/Ui/Uca/Leaderboard/UcaLeaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/Com/Ui/Uca/Leaderboard/UcLeaderBoardScoreItem.h"
#include "game/Dal/Social/FacebookApi.h"
#include "game/Global/GlobalConf.h"
#include "tests/game/Com/Ui/Uca/MenuPanelFixture.h"
#include "tests/game/Dal/Social/FakeSocial.h"

namespace {

using services::GraphValue;
namespace ev = services::social_events;

// Invitations join the same ordered list as the other calls, written as "invite", link and picture
// separated by spaces, so one comparison checks both arguments and that nothing else was called.
struct Social : fakes::Social {
    void showAppInvite(const std::string& link, const std::string& picture) override {
        calls.push_back("invite " + link + " " + picture);
    }
};

class UcaLeaderboardTest : public test::MenuPanelTest {
  protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        services::Providers::install(std::static_pointer_cast<services::SocialNetwork>(social));
        Vx::FacebookApi::Init("app-1", "public_profile,user_friends");
        // Whatever the initialisation recorded is dropped, so a test starts with an empty list.
        social->calls.clear();
        // The base set-up has just pointed the probe at a closed port, so this must come after it.
        // The base also saved the earlier address and puts it back on tear-down.
        Vx::OpAsyncIsConnected::ProbeUrl() = server.url("/ok");
    }
    void TearDown() override {
        Vx::FacebookApi::Reset();
        MenuPanelTest::TearDown();
    }
    Vx::UcaLeaderboard& panel() { return *world->ucaLeaderboard; }
    Vx::ListLeaderBoardScore& list() { return panel().listLeaderBoardScore(); }
    // The raw pointers serve for identity checks against the list's own bands and blocks. Read
    // them anew after frames have run, because a refresh changes the contents.
    std::vector<const display::DisplayObject*> shown() {
        std::vector<const display::DisplayObject*> out;
        for (std::size_t i = 0; i < list().container().numItems(); ++i)
            out.push_back(list().container().itemAt(i));
        return out;
    }
    // Null when the item at this index is not a score row, so check the result before using it.
    const Vx::UcLeaderBoardScoreItem* row(std::size_t i) {
        return dynamic_cast<const Vx::UcLeaderBoardScoreItem*>(list().container().itemAt(i));
    }
    // Frames with the network and the social network answering (the player accepts any login
    // unless `cancel`), until `done`.
    template <class Pred>
    bool answerUntil(Pred done, bool cancel = false) {
        // framesUntil evaluates its predicate before waiting, again after draining the network
        // queue and once at the end, so the social answers are delivered at each of those points.
        return framesUntil([&] {
            social->deliverPending();
            if (!social->calls.empty() && social->calls.back().rfind("login", 0) == 0) {
                // The marker makes the login no longer the last call. Without it, the next
                // evaluation would answer the same login again. It goes in before the event is
                // raised, so that calls made in response come after it.
                social->calls.push_back("answered");
                social->raise(cancel ? ev::LoginCanceled : ev::LoggedIn);
            }
            return done();
        });
    }
    bool loggedWarning(const std::string& message) {
        for (const std::string& l : harness->trace)
            if (l.find("[Warning];[ListLeaderBoardScore];" + message) != std::string::npos) return true;
        return false;
    }
    // Nests the values as the panel reads them from a score reply: the score beside the user, and
    // the picture's address under user, picture, data, url.
    GraphValue::Object friendEntry(const char* id, const char* name, double score,
                                   const std::string& picture) {
        return {
            {"score", score},
            {"user", GraphValue::Object{
                         {"id", id},
                         {"name", name},
                         {"picture", GraphValue::Object{{"data", GraphValue::Object{{"url", picture}}}}}}}};
    }

    std::shared_ptr<Social> social = std::make_shared<Social>();
    // Built with the fixture, before SetUp asks it for an address, and kept for the whole test so
    // picture downloads can still reach it.
    testhttp::LocalHttpServer server;
};

TEST_F(UcaLeaderboardTest, EachOpeningShowsWhatTheSocialNetworkAllows) {
    struct Case {
        const char* name;
        bool installed, supported, facebook;
        int state;  // 0 unsupported, 1 login
    };
    const Case cases[] = {
        {"no social network (desktop)", false, true, true, 0},
        {"not supported", true, false, true, 0},
        {"no Facebook", true, true, false, 0},
        {"logged out", true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        social->supportedFlag = c.supported;
        social->facebookFlag = c.facebook;
        // Installed anew for each case, since the first one leaves no social network at all.
        services::Providers::install(c.installed ? std::static_pointer_cast<services::SocialNetwork>(social)
                                                 : nullptr);
        social->calls.clear();
        open(panel());
        const auto items = shown();
        if (c.state == 0) {
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[1], &list().unsupportedBand());
            EXPECT_EQ(list().unsupportedBand().text(), "The Facebook connection is not supported");
        } else {
            ASSERT_EQ(items.size(), 4u);
            EXPECT_EQ(items[1], &list().loginBlock());
            EXPECT_EQ(items[3], &list().permissionText());
        }
        EXPECT_TRUE(social->calls.empty());  // nothing asked of the network
        tap(panel().btClose());
        // Lets the closing slide finish, so that the next case opens a panel that has fully
        // disappeared.
        frames(20);
    }
    // No items together with the error flag leaves the error band alone in the list, where the
    // openings above gave two or four items.
    list().Refresh(std::nullopt, true);
    EXPECT_EQ(shown(), (std::vector<const display::DisplayObject*>{&list().errorBand()}));
    EXPECT_EQ(world->sceneContext().viewName, "LeaderBoard");
}

TEST_F(UcaLeaderboardTest, OpeningWhileLoggedInShowsLoadingThenTheRowsInReplyOrder) {
    struct Case {
        const char* name;
        GraphValue::Array entries;
        std::vector<std::string> ranks, names, scores;
        std::vector<bool> pictures;
    };
    // Amy has the higher score, 95.5 against 40, but comes second in the reply and must stay
    // second: ranks follow the reply and nothing is sorted. Her picture address leads nowhere, so
    // her row has to appear without one.
    const Case cases[] = {
        {"two friends",
         {friendEntry("7", "Zed", 40, server.url("/png")),
          friendEntry("8", "Amy", 95.5, server.url("/missing"))},
         {"1", "2"},
         {"Zed", "Amy"},
         {"40", "95.5"},
         {true, false}},
        {"no friend yet", {}, {}, {}, {}, {}},
    };
    social->authenticated = true;
    // The player's own profile comes in two steps: "me" gives the id 123, and that id is then the
    // key under which the picture is answered.
    social->replies["me"] = GraphValue::Object{{"id", "123"}, {"name", "Ann Lee"}};
    social->replies["123"] = GraphValue::Object{
        {"picture", GraphValue::Object{{"data", GraphValue::Object{{"url", "http://pic/123"}}}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        social->replies["app/scores"] = GraphValue::Object{{"data", c.entries}};
        // With the old save gone, the name loaded further down can only come from a save made
        // during this opening.
        std::filesystem::remove(Vx::Bll::SaveFilePath());
        open(panel());
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1], &list().loadingBand());
        EXPECT_EQ(list().loadingBand().text(), "Loading ...");
        // The invite block at the end of the list marks the loaded state, even when there are no
        // rows before it.
        ASSERT_TRUE(answerUntil([&] { return shown().back() == &list().inviteBlock(); }));
        ASSERT_EQ(shown().size(), c.names.size() + 2);
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            ASSERT_NE(row(i), nullptr);
            EXPECT_EQ(row(i)->txtRank->text(), c.ranks[i]);
            EXPECT_EQ(row(i)->txtName->text(), c.names[i]);
            EXPECT_EQ(row(i)->txtScore->text(), c.scores[i]);
            EXPECT_EQ(row(i)->numChildren() == 5, c.pictures[i]);  // the picture is one child more
        }
        EXPECT_EQ(profile().fbUser->fb_idUser, "123");
        EXPECT_EQ(Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).fbUser->fb_name, "Ann Lee");
        // The scores request is the last call, so the profile has been asked for before it. The
        // text is compared whole, including the fields and the picture size.
        EXPECT_EQ(social->calls.back(),
                  "GET app/scores fields=score,user{id,name,picture.width(48).height(48){url}}");
        tap(panel().btClose());
        frames(20);
        social->calls.clear();
    }
}

TEST_F(UcaLeaderboardTest, AFailedLoginShowsTheErrorBandAndTheNextOpeningTheLoginAgain) {
    struct Case {
        const char* name;
        bool online, cancel;
        const char* message;
    };
    // The cancelled case gets past the connectivity probe and is refused at the login. The offline
    // case fails at the probe, and only the cancelled one is expected to end with a logout.
    for (const Case& c : {Case{"cancelled", true, true, "FB_LOGIN_CANCELED"},
                          Case{"offline", false, false, "NOT_CONNECTED"}}) {
        SCOPED_TRACE(c.name);
        social->calls.clear();
        Vx::OpAsyncIsConnected::ProbeUrl() = c.online ? server.url("/ok") : offlineUrl();
        open(panel());
        ASSERT_EQ(shown().size(), 4u);
        // Throws away the analytics lines of the opening, so the next reading holds just the
        // click.
        sent();
        tap(list().btLogin());
        EXPECT_EQ(sent(), (fakes::Calls{"event Ui/Click/Home>LeaderBoard>FbAddConnect"}));
        // The login view has four items and the error band stands alone, so a size of one tells
        // that the failure has been shown.
        ASSERT_TRUE(answerUntil([&] { return shown().size() == 1; }, c.cancel));
        EXPECT_EQ(shown()[0], &list().errorBand());
        EXPECT_TRUE(loggedWarning(c.message));
        const bool loggedOut =
            std::find(social->calls.begin(), social->calls.end(), "logout") != social->calls.end();
        EXPECT_EQ(loggedOut, c.online);
        tap(panel().btClose());
        frames(20);
        open(panel());
        EXPECT_EQ(shown()[1], &list().loginBlock());
        tap(panel().btClose());
        frames(20);
    }
}

TEST_F(UcaLeaderboardTest, TheInviteButtonOpensTheDialogAndOnlyLogsItsOutcome) {
    struct Case {
        const char* outcome;
        std::string logged;
    };
    const Case cases[] = {
        {ev::InviteCanceled, "[Warning];[ListLeaderBoardScore];The AppInvite Dialog was canceled."},
        {ev::InviteFailed, "[Error];[ListLeaderBoardScore];The AppInvite Dialog has failed:no dialog"},
        {ev::InviteFinished, "[Info];[ListLeaderBoardScore];Successfully posted to AppInvite dialog:"},
    };
    open(panel());
    // An empty list of items, unlike no items, counts as loaded and brings up the invite button
    // without a login.
    list().Refresh(Vx::LeaderboardItems{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        social->calls.clear();
        sent();
        tap(list().btInvite());
        EXPECT_EQ(sent(), (fakes::Calls{"event Ui/Click/Home>LeaderBoard>FbAddFriend"}));
        EXPECT_EQ(social->calls, (fakes::Calls{"invite " + std::string(Vx::GlobalConf::FB_APP_LINK) + " " +
                                               std::string(Vx::GlobalConf::FB_APP_INVITPIC)}));
        harness->trace.clear();
        // The last argument is the error text. Among the three outcomes it is expected in the log
        // of the failure only.
        services::SocialEvent answer(c.outcome, "", GraphValue{}, "no dialog");
        social->dispatchEvent(answer);
        social->dispatchEvent(answer);  // one answer per dialog is heard
        ASSERT_EQ(harness->trace.size(), 1u);
        EXPECT_NE(harness->trace[0].find(c.logged), std::string::npos) << harness->trace[0];
    }
}

// Whole numbers show no decimal point and large ones no exponent: 1e7 must read "10000000", where
// a default C++ stream would write "1e+07".
TEST(UcLeaderBoardScoreItem, ScoresReadAsPlainNumbers) {
    struct Case {
        double score;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0"}, Case{1234, "1234"}, Case{95.5, "95.5"}, Case{1e7, "10000000"}, Case{-3, "-3"}})
        EXPECT_EQ(Vx::NumberText(c.score), c.text) << c.score;
}

TEST_F(UcaLeaderboardTest, TheRowsLookFinishedOverTheWorld) {
    open(panel());
    Vx::LeaderboardItems items;
    // Gives the scores 3000, 2300 and 1600. The middle row has no picture, so the image shows both
    // layouts side by side.
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<Vx::LeaderboardItem>();
        item->playerRank = i + 1;
        item->fbUserScore.fb_name =
            std::vector<std::string>{"Zed Quillon", "Amy", "Bo"}[static_cast<std::size_t>(i)];
        item->fbUserScore.fb_Score = 3000 - 700 * i;
        if (i != 1) item->texturePic = display::Texture::solid(48, 48, 0xFF1893F6);
        items.push_back(item);
    }
    list().Refresh(items);
    SDL_FreeSurface(shot("LeaderboardRows"));
    // Logged out, a refresh without arguments falls back to the login view for the second picture.
    social->authenticated = false;
    list().Refresh();
    SDL_FreeSurface(shot("LeaderboardLogin"));
}

}  // namespace
