/*
 * Drives one player through coins, scores, statistics and gift levels, then checks the profile,
 * the events raised and the calls made to the game service. Finished games arrive as a
 * SceneCounter plus a party context, whose full name selects the level record. updateLevelData
 * feeds the statistics and missile reserve, SetGameScore the best game and its posts,
 * evaluateNewLevel spends the reserve, and getSuvivalGlobalLevelData sums the levels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameServiceFixture.h"
#include "game/Bll/Model/Player/PlayerEventType.h"

namespace {

using fakes::Calls;
using Vx::GamePartyContext;
using Vx::LevelData;
using Vx::PlayerEventType;
using Vx::SceneCounter;

// The mode and level join into keys such as "Survival_Fulmix", the same text the tests pass to
// Level().
GamePartyContext Party(const char* level) {
    return GamePartyContext{"Survival", level};
}

class PlayerOps : public fakes::PlayerTest {
  protected:
    void SetUp() override {
        fakes::PlayerTest::SetUp();
        for (std::string_view type : {PlayerEventType::OnCoinsValueChanged, PlayerEventType::OnLevelUp})
            player.objEvtDispatcher.addEventListener(
                type, [this](runtime::Event& e) { events.push_back(e.type()); });
    }
    // Looking up a missing level inserts an empty record, so a check through this helper proves
    // values, not that the entry existed.
    LevelData& Level(const char* name) { return player.playerSavData.dicLevelData[name]; }
    std::vector<std::string> events;
};

TEST_F(PlayerOps, CoinsChangeTheBalanceAndTellTheDisplays) {
    player.AddCoins(3, false);  // a coin picked up in play: the counter polls instead
    EXPECT_EQ(player.playerSavData.current_NbCoins, 3);
    EXPECT_TRUE(events.empty());
    player.AddCoins(100);
    player.SubStractCoins(150);  // no check against the balance
    // 3 + 100 - 150 gives -47: a balance may go below zero, and affordability is for the caller to
    // check.
    EXPECT_EQ(player.playerSavData.current_NbCoins, -47);
    EXPECT_EQ(events, (std::vector<std::string>{"OnCoinsValueChanged", "OnCoinsValueChanged"}));

    // A new profile in place keeps the listeners.
    player.playerSavData = Vx::Player::createEmptyPlayerSavData();
    player.AddCoins(1);
    // The third event comes from AddCoins(1) alone; replacing the profile raises none.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(PlayerOps, OnlyAScoreAboveTheLevelBestIsKeptAndPosted) {
    struct Case {
        const char* name;
        int fulmixBest, twisterBest, score;
        bool signedIn;
        int keptBest;
        Calls posted;
    };
    // In the first case the level's best rises to 300 and the global post adds Twister's 200,
    // making 500. A tie posts nothing, and being signed out does not stop the local best from
    // being stored.
    const Case cases[] = {
        {"new best", 100, 200, 300, true, 300, {"score Survival_Fulmix 300", "score Survival_Global 500"}},
        {"equal to the best", 300, 200, 300, true, 300, {}},
        {"0 on a fresh level", 0, 0, 0, true, 0, {}},
        {"below the best", 400, 0, 399, true, 400, {}},
        {"signed out: kept, posts dropped", 0, 0, 50, false, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.playerSavData = Vx::Player::createEmptyPlayerSavData();
        Level("Survival_Fulmix").BestPartyPlayed_Score = c.fulmixBest;
        Level("Survival_Twister").BestPartyPlayed_Score = c.twisterBest;
        games->signedInFlag = c.signedIn;
        SceneCounter counter;
        counter.Score_CurrentSceneScore = c.score;
        counter.NbMissileAvoided = 11;
        counter.NbMissileKilled = 4;
        counter.TimePlayed = 65000;
        counter.LevelWaveMax = 6;
        player.SetGameScore(counter, Party("Fulmix"));
        const LevelData& f = Level("Survival_Fulmix");
        EXPECT_EQ(f.BestPartyPlayed_Score, c.keptBest);
        // The other best-game fields describe the same game as the score, so they change together
        // with it or stay at the 0 of the empty profile.
        const bool isNewBest = c.keptBest != c.fulmixBest;
        EXPECT_EQ(f.BestPartyPlayed_NbMissileAvoided, isNewBest ? 11 : 0);
        EXPECT_EQ(f.BestPartyPlayed_NbMissileKilled, isNewBest ? 4 : 0);
        EXPECT_EQ(f.BestPartyPlayed_TimePlayed, isNewBest ? 65000 : 0);
        EXPECT_EQ(f.BestPartyPlayed_LevelWaveMax, isNewBest ? 6 : 0);
        // Each list holds one case's calls, level before global, so Sent() must not repeat calls
        // from the previous case.
        EXPECT_EQ(Sent(), c.posted);
    }
}

TEST_F(PlayerOps, AFinishedGameEntersTheDailyAndTotalStatisticsOfItsLevel) {
    SceneCounter game;
    game.NbMissileAvoided = 5;
    game.NbMissileKilled = 3;
    game.NbMineKilled = 2;
    game.NbAsteroidKilled = 4;
    game.NbCoins = 9;
    game.TimePlayed = 42000;
    game.NbPlaneCrashed = 7;  // not read: one lost plane per game
    player.playerSavData.nbMissilesObtainToLevelUp = 1;
    player.updateLevelData(game, Party("Space"));
    player.updateLevelData(game, Party("Space"));

    const LevelData& s = Level("Survival_Space");
    struct Stat {
        const char* name;
        int daily, total, expected;
    };
    // Two identical games double each figure, and daily and total agree because both started at
    // zero. Missiles are avoided plus killed, 2 * (5 + 3) = 16.
    const Stat stats[] = {
        {"games", s.Daily_NbGamePlayed, s.Total_NbGamePlayed, 2},
        {"time", s.Daily_TimePlayed, s.Total_TimePlayed, 84000},
        {"coins", s.Daily_CoinCollected, s.Total_CoinCollected, 18},
        {"avoided", s.Daily_NbMissileAvoided, s.Total_NbMissileAvoided, 10},
        {"killed", s.Daily_NbMissileKilled, s.Total_NbMissileKilled, 6},
        {"missiles", s.Daily_NbMissileTot, s.Total_NbMissileTot, 16},
        {"mines", s.Daily_NbMineKilled, s.Total_NbMineKilled, 4},
        {"asteroids", s.Daily_NbAsteroidKilled, s.Total_NbAsteroidKilled, 8},
        {"planes lost", s.Daily_NbPlaneCrashed, s.Total_NbPlaneCrashed, 2},
    };
    for (const Stat& st : stats) {
        EXPECT_EQ(st.daily, st.expected) << st.name;
        EXPECT_EQ(st.total, st.expected) << st.name;
    }
    EXPECT_EQ(s.BestPartyPlayed_Score, 0);
    // The reserve starts at 1 and gains 8 missiles per game, giving 17; no level is spent here.
    EXPECT_EQ(player.playerSavData.nbMissilesObtainToLevelUp, 17);
    EXPECT_EQ(Level("Survival_Fulmix").Total_NbGamePlayed, 0);
    EXPECT_TRUE(Sent().empty());
}

// A counter past the int range stays at its maximum instead of turning negative.
TEST_F(PlayerOps, StatisticsSaturateAtTheIntRange) {
    Level("Survival_Fulmix").Total_TimePlayed = INT_MAX - 10;
    Level("Survival_Twister").Total_TimePlayed = INT_MAX - 10;
    SceneCounter game;
    game.TimePlayed = 60000;
    player.updateLevelData(game, Party("Fulmix"));
    // Adding 60000 would pass the limit by far, so the total is clamped while the daily figure,
    // starting from 0, counts normally.
    EXPECT_EQ(Level("Survival_Fulmix").Total_TimePlayed, INT_MAX);
    EXPECT_EQ(Level("Survival_Fulmix").Daily_TimePlayed, 60000);
    // The career sum needs its own clamp: INT_MAX plus Twister's INT_MAX - 10 would overflow
    // although both inputs are valid.
    EXPECT_EQ(player.getSuvivalGlobalLevelData().Total_TimePlayed, INT_MAX);
}

TEST_F(PlayerOps, AGameOnALevelMissingFromTheMapMakesItsEntry) {
    player.playerSavData.dicLevelData.clear();
    SceneCounter game;
    game.Score_CurrentSceneScore = 10;
    player.updateLevelData(game, Party("Twister"));
    player.SetGameScore(game, Party("Twister"));
    EXPECT_EQ(Level("Survival_Twister").Total_NbGamePlayed, 1);
    EXPECT_EQ(Level("Survival_Twister").BestPartyPlayed_Score, 10);
}

TEST_F(PlayerOps, AGiftLevelIsPassedOneAtATimeAndKeepsTheSurplus) {
    player.playerSavData.nbMissilesObtainToLevelUp = 200;
    const struct {
        bool passed;
        double level, left;
    } steps[] = {{true, 2, 185}, {true, 3, 155}, {true, 4, 110}, {true, 5, 50}, {false, 5, 50}};
    // Each pass costs 15 times the current level: 15, 30, 45, then 60. At level 5 the need is 75,
    // more than the 50 left, so the call changes nothing and raises no event.
    for (const auto& s : steps) {
        EXPECT_EQ(player.evaluateNewLevel(), s.passed);
        EXPECT_EQ(player.playerSavData.level, s.level);
        EXPECT_EQ(player.playerSavData.nbMissilesObtainToLevelUp, s.left);
    }
    EXPECT_EQ(events, std::vector<std::string>(4, "OnLevelUp"));

    player.playerSavData.level = 1;
    player.playerSavData.nbMissilesObtainToLevelUp = 15;  // exactly the need
    EXPECT_TRUE(player.evaluateNewLevel());
    EXPECT_EQ(player.playerSavData.nbMissilesObtainToLevelUp, 0);
}

TEST_F(PlayerOps, TheCareerRecordSumsTheSurvivalLevels) {
    // f and t stay in use while Sandbox is inserted below, so the map has to keep references valid
    // on insertion, as std::map does.
    LevelData& f = Level("Survival_Fulmix");
    LevelData& t = Level("Survival_Twister");
    f.Daily_CoinCollected = 5, t.Daily_CoinCollected = 1;
    f.Total_CoinCollected = 50, t.Total_CoinCollected = 10;
    f.Total_NbGamePlayed = 4, t.Total_NbGamePlayed = 3;
    f.Daily_NbMissileAvoided = 2, t.Daily_NbMissileKilled = 3;
    f.Total_NbMissileAvoided = 20, t.Total_NbMissileKilled = 30;
    f.Total_NbMissileTot = 999;  // the career's own is summed from its parts
    f.BestPartyPlayed_Score = 300, t.BestPartyPlayed_Score = 200;
    f.BestPartyPlayed_TimePlayed = 70000, t.BestPartyPlayed_TimePlayed = 90000;
    f.BestPartyPlayed_NbMissileAvoided = 8, f.BestPartyPlayed_LevelWaveMax = 3;
    Level("Sandbox").Total_NbGamePlayed = 100;  // not a survival level
    player.playerSavData.session->Daily_nbCoinGifted = 2;
    player.playerSavData.session->Total_nbCoinGifted = 40;

    const LevelData g = player.getSuvivalGlobalLevelData();
    // 5 + 1 from the levels plus 2 gifted; the total below is likewise 50 + 10 + 40.
    EXPECT_EQ(g.Daily_CoinCollected, 8);  // gift coins count as collected here only
    EXPECT_EQ(g.Total_CoinCollected, 100);
    EXPECT_EQ(g.Total_NbGamePlayed, 7);
    EXPECT_EQ(g.Daily_NbMissileTot, 5);
    // 20 avoided plus 30 killed; the stored 999 is ignored.
    EXPECT_EQ(g.Total_NbMissileTot, 50);
    // Best scores are added across levels, 300 + 200, while the best time is the longest single
    // one. The other bests checked here are not carried over and stay 0.
    EXPECT_EQ(g.BestPartyPlayed_Score, 500);
    EXPECT_EQ(g.BestPartyPlayed_TimePlayed, 90000);
    EXPECT_EQ(g.BestPartyPlayed_NbMissileAvoided, 0);
    EXPECT_EQ(g.BestPartyPlayed_LevelWaveMax, 0);
    EXPECT_EQ(f.Daily_CoinCollected, 5);  // the profile is left as it was
    // Sandbox is among the four; a career record stored in the map would make one more.
    EXPECT_EQ(player.playerSavData.dicLevelData.size(), 4u);
}

}  // namespace
