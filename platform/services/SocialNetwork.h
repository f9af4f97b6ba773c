#pragma once
// The platform's social-network service (Facebook login and graph requests, the maker's pages, the
// app-invite dialog). Answers come later as events on the game thread. Operations may throw
// std::exception with the service's message.
#include <map>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/services/GraphValue.h"

namespace services {

namespace social_events {
inline constexpr const char* LoggedIn = "fbLoggedIn";
inline constexpr const char* LoginCanceled = "fbLoginCanceled";
inline constexpr const char* LoginFailed = "fbLoginFailed";
inline constexpr const char* GraphReply = "fbGraphReply";
inline constexpr const char* GraphFailed = "fbGraphFailed";
inline constexpr const char* InviteCanceled = "fbInviteCanceled";
inline constexpr const char* InviteFailed = "fbInviteFailed";
inline constexpr const char* InviteFinished = "fbInviteFinished";
}  // namespace social_events

class SocialEvent : public runtime::Event {
  public:
    explicit SocialEvent(std::string type, std::string path = {}, GraphValue reply = {},
                         std::string error = {})
        : Event(std::move(type)),
          graphPath(std::move(path)),
          data(std::move(reply)),
          errorText(std::move(error)) {}
    std::string graphPath;  // graph events: the path of the request answered
    GraphValue data;        // graph reply, or the invite's result
    std::string errorText;  // failures: the service's reason

    std::string toString() const override {
        return "[SocialEvent type=\"" + type() + "\" graphPath=\"" + graphPath + "\" error=\"" + errorText +
               "\"]";
    }
};

class SocialNetwork : public runtime::EventDispatcher {
  public:
    virtual bool isSupported() const = 0;
    virtual void create() = 0;
    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const std::string& appId) = 0;
    virtual bool isFacebookAuthenticated() const = 0;
    // Read permissions as one comma-separated text.
    virtual void login(const std::string& readPermissions) = 0;
    virtual void logout() = 0;
    virtual void graphRequest(const std::string& path, const std::string& method,
                              const std::map<std::string, std::string>& parameters,
                              const std::string& publishPermissions) = 0;
    virtual void presentTwitterProfile(const std::string& handle) = 0;
    virtual void presentFacebookPage(const std::string& pageId) = 0;
    virtual void showAppInvite(const std::string& appLink, const std::string& pictureUrl) = 0;
};

}  // namespace services
