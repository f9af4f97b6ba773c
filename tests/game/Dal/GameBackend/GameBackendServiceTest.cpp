#include "game/Dal/GameBackend/GameBackendService.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/Dal/FakeProviders.h"

using Vx::GameBackendService;
using Calls = fakes::Calls;

namespace {
const GameBackendService::IdMap kBoards{{"Survival_Fulmix", "gp_fulmix"}, {"Survival_Space", "gp_space"}};
const GameBackendService::IdMap kAchievements{{"achievementCheater", "gp_cheater"}};

struct Op {
    const char* name;
    std::function<void()> run;
};
const Op kOps[] = {
    {"LogIn", [] { GameBackendService::LogIn(); }},
    {"LogOut", [] { GameBackendService::LogOut(); }},
    {"PostScore", [] { GameBackendService::PostScore("Survival_Fulmix", 300); }},
    {"Unlock", [] { GameBackendService::UnlockAchivement("achievementCheater"); }},
    {"Board", [] { GameBackendService::ShowLeaderBoardNativeUi("Survival_Space"); }},
    {"Achievements", [] { GameBackendService::ShowAchivementBoardNativeUi(); }},
};
const Op& op(const std::string& name) {
    for (const Op& o : kOps)
        if (name == o.name) return o;
    throw std::logic_error(name);
}

class GameBackendTest : public fakes::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        services::Providers::install(std::static_pointer_cast<services::GooglePlayGames>(play));
        services::Providers::install(std::static_pointer_cast<services::GameCenter>(center));
    }
    void create(const char* platform, std::string_view provider) {
        onPlatform(platform);
        GameBackendService::Create(provider);
        GameBackendService::Init(kBoards, kAchievements);
        play->calls.clear();
        center->calls.clear();
    }
    std::shared_ptr<fakes::PlayGames> play = std::make_shared<fakes::PlayGames>();
    std::shared_ptr<fakes::Center> center = std::make_shared<fakes::Center>();
};
}  // namespace

TEST_F(GameBackendTest, WithoutProviderNothingHappensAndNothingIsLogged) {
    GameBackendService::Init(kBoards, kAchievements);
    for (const Op& o : kOps) o.run();
    EXPECT_FALSE(GameBackendService::IsLoged());
    EXPECT_FALSE(GameBackendService::gameBackEndProviderType());
    EXPECT_TRUE(play->calls.empty());
    EXPECT_TRUE(center->calls.empty());
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameBackendTest, AnUnknownProviderNameLogsOnceAndMakesNone) {
    create("AND", "Steam");
    for (const Op& o : kOps) o.run();
    EXPECT_FALSE(GameBackendService::IsLoged());
    EXPECT_EQ(GameBackendService::gameBackEndProviderType(), "Steam");
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "Error: [Error];[GameBackendService];gameBackEndProviderType is not supported"}));
    EXPECT_TRUE(play->calls.empty());
}

TEST_F(GameBackendTest, ProvidersAreCreatedOnlyOnTheirOwnPlatformAndWhenSupported) {
    struct Case {
        const char* platform;
        std::string_view provider;
        bool supported;
        Calls playCalls, centerCalls;
        std::vector<std::string> trace;
    };
    const Case cases[] = {
        {"AND", Vx::GameBackEndProviderType::GooglePlay, true, {"create"}, {}, {}},
        {"LNX", Vx::GameBackEndProviderType::GooglePlay, true, {}, {}, {}},
        {"AND",
         Vx::GameBackEndProviderType::GooglePlay,
         false,
         {},
         {},
         {"Error: [Error];[GooglePlayWrapper];GoogleGames not supported"}},
        {"IOS", Vx::GameBackEndProviderType::GameCenter, true, {}, {"create"}, {}},
        {"AND", Vx::GameBackEndProviderType::GameCenter, true, {}, {}, {}},
        {"IOS",
         Vx::GameBackEndProviderType::GameCenter,
         false,
         {},
         {},
         {"Error: [Error];[GameCenterWapper];GameCenter not Supported"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::string(c.provider));
        play->calls.clear();
        center->calls.clear();
        trace.clear();
        play->supportedFlag = center->supportedFlag = c.supported;
        onPlatform(c.platform);
        GameBackendService::Create(c.provider);
        EXPECT_EQ(play->calls, c.playCalls);
        EXPECT_EQ(center->calls, c.centerCalls);
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(GameBackendTest, GooglePlayGuards) {
    struct Case {
        bool supported, signedIn;
        const char* op;
        Calls expected;
    };
    const Case cases[] = {
        {true, false, "Board", {"signIn"}},
        {true, false, "Achievements", {"signIn"}},
        {true, false, "PostScore", {}},
        {true, false, "Unlock", {}},
        {true, false, "LogIn", {"signIn"}},
        {true, true, "LogIn", {"signIn"}},  // asks again while signed in
        {true, true, "LogOut", {"signOut"}},
        {true, true, "PostScore", {"score gp_fulmix 300"}},
        {true, true, "Unlock", {"unlock gp_cheater"}},
        {true, true, "Board", {"board gp_space"}},
        {true, true, "Achievements", {"achievements"}},
        {false, true, "LogIn", {}},
        {false, true, "PostScore", {}},
        {false, true, "Board", {}},
        {false, true, "Achievements", {}},
    };
    create("AND", Vx::GameBackEndProviderType::GooglePlay);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.supported ? " supported" : " unsupported") +
                     (c.signedIn ? " signed in" : " signed out"));
        play->supportedFlag = c.supported;
        play->signedInFlag = c.signedIn;
        play->calls.clear();
        op(c.op).run();
        EXPECT_EQ(play->calls, c.expected);
        EXPECT_EQ(GameBackendService::IsLoged(), c.supported && c.signedIn);
    }
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameBackendTest, GameCenterGuards) {
    struct Case {
        bool available, authenticated;
        const char* op;
        Calls expected;
    };
    const Case cases[] = {
        {true, false, "Board", {"authenticate"}},
        {true, false, "Achievements", {"authenticate"}},
        {true, false, "LogOut", {}},
        {true, false, "LogIn", {"authenticate"}},
        {true, true, "LogIn", {}},
        {true, true, "PostScore", {"score gp_fulmix 300"}},
        {true, true, "Unlock", {"achievement gp_cheater 100"}},
        {true, true, "Board", {"board gp_space all-time"}},
        {true, true, "Achievements", {"achievements"}},
        {false, true, "PostScore", {}},
        {false, true, "Unlock", {}},
        {false, true, "Board", {}},
        {false, true, "Achievements", {}},
        {false, false, "LogIn", {}},
    };
    create("IOS", Vx::GameBackEndProviderType::GameCenter);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.available ? " available" : " unavailable") +
                     (c.authenticated ? " authenticated" : ""));
        center->availableFlag = c.available;
        center->authenticatedFlag = c.authenticated;
        center->calls.clear();
        op(c.op).run();
        EXPECT_EQ(center->calls, c.expected);
        // Availability is not asked: the authentication state alone answers.
        EXPECT_EQ(GameBackendService::IsLoged(), c.authenticated);
    }
}

TEST_F(GameBackendTest, ErrorsAreLoggedUnderTheWrapperAndSignedInReadsFalse) {
    struct Throwing : fakes::PlayGames {
        bool isSignedIn() const override { throw std::runtime_error("service died"); }
    };
    auto bad = std::make_shared<Throwing>();
    services::Providers::install(std::static_pointer_cast<services::GooglePlayGames>(bad));
    create("AND", Vx::GameBackEndProviderType::GooglePlay);
    bad->calls.clear();
    trace.clear();
    EXPECT_FALSE(GameBackendService::IsLoged());
    GameBackendService::PostScore("Survival_Fulmix", 10);
    EXPECT_EQ(trace, (std::vector<std::string>{"Error: [Error];[GooglePlayWrapper];service died",
                                               "Error: [Error];[GooglePlayWrapper];service died"}));
    EXPECT_TRUE(bad->calls.empty());
}

TEST_F(GameBackendTest, ANameMissingFromTheMapsSendsNothing) {
    create("AND", Vx::GameBackEndProviderType::GooglePlay);
    play->signedInFlag = true;
    GameBackendService::PostScore("Survival_Twister", 5);
    GameBackendService::UnlockAchivement("achievementNobody");
    EXPECT_TRUE(play->calls.empty());
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_NE(trace[0].find("Survival_Twister"), std::string::npos);
}

TEST_F(GameBackendTest, ALaterCreateReplacesTheProvider) {
    create("AND", Vx::GameBackEndProviderType::GooglePlay);
    play->signedInFlag = true;
    onPlatform("IOS");
    GameBackendService::Create(Vx::GameBackEndProviderType::GameCenter);
    center->authenticatedFlag = true;
    GameBackendService::PostScore("Survival_Fulmix", 7);
    EXPECT_TRUE(play->calls.empty());
    EXPECT_EQ(center->calls, (Calls{"create", "score gp_fulmix 7"}));
    EXPECT_EQ(GameBackendService::gameBackEndProviderType(), "GameCenter");
}
