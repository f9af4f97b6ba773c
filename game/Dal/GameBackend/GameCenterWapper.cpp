/*
 * Forwards each call to the Game Center service once layered checks pass: supported covers a null
 * service and an unsupported device, usable adds availability, and authenticated asks about the
 * player. Scores and unlocks are dropped without a log when a check fails, while the two native
 * screens start a login if only the player is missing.
 */
#include "game/Dal/GameBackend/GameCenterWapper.h"

#include "framework/LuTools/LuDevice.h"
#include "game/Dal/Com/Guarded.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "GameCenterWapper";
}

GameCenterWapper::GameCenterWapper(std::shared_ptr<services::GameCenter> service)
    : service_(std::move(service)) {}

bool GameCenterWapper::supported() const {
    return service_ && service_->isSupported();
}
bool GameCenterWapper::usable() const {
    return supported() && service_->isAvailable();
}
// Uses service_ without a null test, so callers must check supported or usable first; the order of
// their && conditions matters.
bool GameCenterWapper::authenticated() const {
    return service_->isAuthenticated();
}

void GameCenterWapper::Create() {
    Guarded(kSource, [&] {
        // Other devices return quietly; the error below is logged only on iOS.
        if (!Ludora::LuDevice::isIOS()) return;
        if (supported())
            service_->create();
        else
            Ludora::LuLogger::LogError("GameCenter not Supported", nullptr, kSource);
    });
}

void GameCenterWapper::LogIn() {
    Guarded(kSource, [&] {
        if (usable() && !authenticated()) service_->authenticateLocalPlayer();
    });
}

// Does nothing, so IsLoged can still be true afterwards.
void GameCenterWapper::LogOut() {}

bool GameCenterWapper::IsLoged() {
    // Cleared first, so that a check that throws cannot leave the previous answer in the field.
    isLoged = false;
    // Availability is not asked: the authentication state alone answers.
    Guarded(kSource, [&] { isLoged = supported() && authenticated(); });
    return isLoged;
}

void GameCenterWapper::PostScore(const std::string& id, double score) {
    Guarded(kSource, [&] {
        if (usable() && authenticated()) service_->reportScore(id, score);
    });
}

void GameCenterWapper::UnlockAchivement(const std::string& id) {
    Guarded(kSource, [&] {
        if (usable() && authenticated()) service_->reportAchievement(id, 100);
    });
}

// A player who is not authenticated gets the login instead of the board; the board is not opened
// afterwards, so the caller has to ask again.
void GameCenterWapper::ShowLeaderBoardNativeUi(const std::string& id) {
    Guarded(kSource, [&] {
        if (!usable()) return;
        if (authenticated())
            service_->showLeaderboard(id, services::LeaderboardTimeRange::AllTime);
        else
            LogIn();
    });
}

void GameCenterWapper::ShowAchivementBoardNativeUi() {
    Guarded(kSource, [&] {
        if (!usable()) return;
        if (authenticated())
            service_->showAchievements();
        else
            LogIn();
    });
}

}  // namespace Vx
