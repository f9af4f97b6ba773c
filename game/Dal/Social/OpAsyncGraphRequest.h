#pragma once
// One social-network graph request, answered by the first reply or failure for its own path
// (letter case ignored); events for other paths are left for their own requests.
#include <map>
#include <string>

#include "game/Dal/Com/ComError.h"
#include "game/Dal/Com/EventSubscriptions.h"
#include "platform/services/AsyncOperation.h"
#include "platform/services/GraphValue.h"

namespace Vx {

class OpAsyncGraphRequest : public services::AsyncOperation<services::GraphValue, ComError> {
  public:
    using Parameters = std::map<std::string, std::string>;

    explicit OpAsyncGraphRequest(std::string graphPath, std::string method = "GET",
                                 Parameters parameters = {}, std::string publishPermissions = {});

    const std::string& graphPath() const { return path_; }
    const std::string& method() const { return method_; }
    const Parameters& parameters() const { return parameters_; }

  protected:
    void run() override;

  private:
    bool forThisRequest(const runtime::Event& e) const;
    std::string path_, method_;
    Parameters parameters_;
    std::string publishPermissions_;
    EventSubscriptions waiting_;
};

// "me": the signed-in player's own profile.
class OpAsyncFbGetMyProfileInfo : public OpAsyncGraphRequest {
  public:
    OpAsyncFbGetMyProfileInfo();
};

// A user's picture address at a square size in pixels. Only an id made of letters, digits and
// underscores is sent: an id comes from a reply and becomes the request's path.
class OpAsyncFbGetPictureUri : public OpAsyncGraphRequest {
  public:
    OpAsyncFbGetPictureUri(const std::string& userId, double pictureSize);

  protected:
    void run() override;
};

// The scores of the player's friends in this game, each with the friend's picture at that size.
class OpAsyncFbGetFriendsScoreApp : public OpAsyncGraphRequest {
  public:
    explicit OpAsyncFbGetFriendsScoreApp(double pictureSize);
};

// Every "[pictureSize]" of the fields text replaced by the size without its fraction.
std::string WithPictureSize(std::string fields, double pictureSize);

}  // namespace Vx
