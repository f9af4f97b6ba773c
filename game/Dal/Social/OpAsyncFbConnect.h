#pragma once
// The whole sign-in chain, one step after the other: internet probe, Facebook login with the read
// permissions given to FacebookApi, the player's own profile, then the player's picture address.
// It succeeds with the filled user record; a failure after the probe also logs the player out.
// User is a record with the fields of FbUser that the chain fills (fb_idUser, fb_firstName,
// fb_lastName, fb_name, fb_gender, fb_birthday, fb_locale, fb_verified, fb_pictureUri).
#include <memory>

#include "game/Dal/Com/Guarded.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/Social/FacebookApi.h"
#include "game/Dal/Social/FbReplyCopy.h"
#include "game/Dal/Social/Model/FbUser.h"
#include "game/Dal/Social/OpAsyncFbAuthenticate.h"
#include "game/Dal/Social/OpAsyncGraphRequest.h"
#include "platform/services/Providers.h"

namespace Vx {

template <class User>
class OpAsyncFbConnectOf : public services::AsyncOperation<User, ComError> {
  public:
    // The picture is asked at 48 x the resolution factor pixels.
    explicit OpAsyncFbConnectOf(int resolutionFactor = 1) : resolutionFactor_(resolutionFactor) {}

    const User& fbUser() const { return user_; }

  protected:
    void run() override {
        probe_ = std::make_shared<OpAsyncIsConnected>();
        probe_->succeeded.addOnce([this](const services::NoPayload&) { logIn(); });
        probe_->failed.addOnce([this](const ComError& e) {
            this->fail(ComError(ComError::NOT_CONNECTED, std::make_shared<const ComError>(e)));
        });
        probe_->call();
    }

  private:
    void logIn() {
        auth_ = std::make_shared<OpAsyncFbAuthenticate>(FacebookApi::fbPermissions().value_or(""));
        auth_->succeeded.addOnce([this](const services::NoPayload&) { askProfile(); });
        auth_->failed.addOnce([this](const ComError& e) { failAndLogOut(e); });
        auth_->call();
    }

    void askProfile() {
        me_ = std::make_shared<OpAsyncFbGetMyProfileInfo>();
        me_->succeeded.addOnce([this](const services::GraphValue& reply) {
            CopyMeReply(reply, user_);
            askPicture();
        });
        me_->failed.addOnce([this](const ComError& e) { failAndLogOut(e); });
        me_->call();
    }

    void askPicture() {
        picture_ = std::make_shared<OpAsyncFbGetPictureUri>(user_.fb_idUser, 48.0 * resolutionFactor_);
        picture_->succeeded.addOnce([this](const services::GraphValue& reply) {
            CopyPictureReply(reply, user_);
            this->succeed(user_);
        });
        picture_->failed.addOnce([this](const ComError& e) { failAndLogOut(e); });
        picture_->call();
    }

    void failAndLogOut(const ComError& error) {
        // Failing may end this operation: keep what the log-out needs first.
        const auto social = services::Providers::socialNetwork();
        this->fail(error);
        if (social) Guarded("OpAsyncFbConnect", [&] { social->logout(); });
    }

    int resolutionFactor_;
    User user_{};
    std::shared_ptr<OpAsyncIsConnected> probe_;
    std::shared_ptr<OpAsyncFbAuthenticate> auth_;
    std::shared_ptr<OpAsyncFbGetMyProfileInfo> me_;
    std::shared_ptr<OpAsyncFbGetPictureUri> picture_;
};

// The chain the game runs: it fills the profile's FbUser.
using OpAsyncFbConnect = OpAsyncFbConnectOf<FbUser>;

}  // namespace Vx
