/*
 * Forwards each call to the Google Play Games service after checking support, and for scores and
 * unlocks also the sign-in. Those two are dropped without a log when the player is signed out,
 * whereas the native screens start a sign-in instead.
 */
#include "game/Dal/GameBackend/GooglePlayWrapper.h"

#include "framework/LuTools/LuDevice.h"
#include "game/Dal/Com/Guarded.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "GooglePlayWrapper";
}

GooglePlayWrapper::GooglePlayWrapper(std::shared_ptr<services::GooglePlayGames> service)
    : service_(std::move(service)) {}

bool GooglePlayWrapper::supported() const {
    return service_ && service_->isSupported();
}
// supported comes first because it also guards against a null service_.
bool GooglePlayWrapper::signedIn() const {
    return supported() && service_->isSignedIn();
}

void GooglePlayWrapper::Create() {
    Guarded(kSource, [&] {
        // On other devices this returns without logging the missing support.
        if (!Ludora::LuDevice::isAndroid()) return;
        if (supported())
            service_->create();
        else
            Ludora::LuLogger::LogError("GoogleGames not supported", nullptr, kSource);
    });
}

void GooglePlayWrapper::LogIn() {
    Guarded(kSource, [&] {
        // The sign-in state is not asked here, so signIn is called even for a player already
        // signed in.
        if (supported()) service_->signIn();
    });
}

void GooglePlayWrapper::LogOut() {
    Guarded(kSource, [&] {
        if (supported()) service_->signOut();
    });
}

bool GooglePlayWrapper::IsLoged() {
    // Cleared first, so that a check that throws leaves false and not the previous answer.
    isLoged = false;
    Guarded(kSource, [&] { isLoged = signedIn(); });
    return isLoged;
}

void GooglePlayWrapper::PostScore(const std::string& id, double score) {
    Guarded(kSource, [&] {
        if (signedIn()) service_->submitScore(id, score);
    });
}

void GooglePlayWrapper::UnlockAchivement(const std::string& id) {
    Guarded(kSource, [&] {
        if (signedIn()) service_->unlockAchievement(id);
    });
}

void GooglePlayWrapper::ShowLeaderBoardNativeUi(const std::string& id) {
    Guarded(kSource, [&] {
        // Support is tested apart from the sign-in because the two lead to different ends: no
        // support does nothing, signed out starts a login. The board is not opened once that login
        // completes.
        if (!supported()) return;
        if (service_->isSignedIn())
            service_->showLeaderboard(id);
        else
            LogIn();
    });
}

void GooglePlayWrapper::ShowAchivementBoardNativeUi() {
    Guarded(kSource, [&] {
        if (!supported()) return;
        if (service_->isSignedIn())
            service_->showAchievements();
        else
            LogIn();
    });
}

}  // namespace Vx
