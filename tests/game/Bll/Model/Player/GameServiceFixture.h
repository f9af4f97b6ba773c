#pragma once
// A player over a new profile, with a signed-in Google Play game service behind the facade whose
// ids equal the internal names, so that the fake's lines read "score Survival_Fulmix 300".
#include <string>
#include <string_view>
#include <vector>

#include "game/Bll/Model/Player/Player.h"
#include "platform/runtime/Clock.h"
#include "tests/game/Dal/FakeProviders.h"

namespace fakes {

class PlayerTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        onPlatform("AND");
        services::Providers::install(games);
        Vx::GameBackendService::Create("GooglePlay");
        Vx::GameBackendService::IdMap leaderboards, achievements;
        for (const char* id : {"Survival_Fulmix", "Survival_Twister", "Survival_Space", "Survival_Global"})
            leaderboards[id] = id;
        for (const char* family : {"KillerInstinct", "Survivor", "BomberMan", "Gamer"}) {
            for (const char* tier : {"amateur", "chief", "master", "king"})
                achievements[std::string("achievement") + family + tier] =
                    std::string("achievement") + family + tier;
        }
        for (const char* id : {"achievementTornadoHunter", "achievementSpaceTraveler", "achievementShopping",
                               "achievementVolantrixGod", "achievementCheater"})
            achievements[id] = id;
        Vx::GameBackendService::Init(leaderboards, achievements);
        games->signedInFlag = true;
        games->calls.clear();
        runtime::Clock::setEpochSource([] { return 1.7e12; });
        player.playerSavData = Vx::Player::createEmptyPlayerSavData();
    }
    void TearDown() override {
        runtime::Clock::setEpochSource(nullptr);
        ServiceTest::TearDown();
    }

    // The scores posted and achievements unlocked since the last call.
    Calls Sent() {
        Calls sent;
        for (const std::string& c : games->calls) {
            if (c.rfind("score ", 0) == 0 || c.rfind("unlock ", 0) == 0) sent.push_back(c);
        }
        games->calls.clear();
        return sent;
    }

    std::shared_ptr<PlayGames> games = std::make_shared<PlayGames>();
    Vx::Player player{Vx::PlayerSavData_1_3_0_0{}};
};

}  // namespace fakes
