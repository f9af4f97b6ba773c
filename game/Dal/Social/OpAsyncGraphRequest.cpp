/*
 * Sends one graph request and turns the social network's events into a single success or failure.
 * run() subscribes to replies and failures, then sends; the first event that names this request's
 * path drops both subscriptions and gives the answer. The derived requests fix the path and the
 * fields text, and the picture request also checks its path before the base may run.
 */
#include "game/Dal/Social/OpAsyncGraphRequest.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "framework/Debug/LuLogger.h"
#include "game/Dal/Social/SocialEvents.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace ev = services::social_events;
namespace {
constexpr std::string_view kSource = "OpAsyncGraphRequest";

// The size test has to come first, because this form of std::equal reads as many characters of b
// as a has.
bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so a char must
               // become unsigned before the call.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// An empty id is refused as well as one with a separator: "12_34" passes, "12/34" does not.
bool isPlainId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}
}  // namespace

std::string WithPictureSize(std::string fields, double pictureSize) {
    // NaN and the infinities become 0, since converting them to an integer is undefined; 64.7
    // becomes 64.
    const double whole = std::isfinite(pictureSize) ? std::trunc(pictureSize) : 0;
    const std::string size = std::to_string(static_cast<long long>(whole));
    static constexpr std::string_view kSlot = "[pictureSize]";
    // The search goes on behind the digits just inserted, so both slots of
    // "width([pictureSize]).height([pictureSize])" are filled, giving "width(64).height(64)" for
    // 64.7.
    for (std::size_t at = fields.find(kSlot); at != std::string::npos;
         at = fields.find(kSlot, at + size.size()))
        fields.replace(at, kSlot.size(), size);
    return fields;
}

OpAsyncGraphRequest::OpAsyncGraphRequest(std::string graphPath, std::string method, Parameters parameters,
                                         std::string publishPermissions)
    : path_(std::move(graphPath)),
      method_(std::move(method)),
      parameters_(std::move(parameters)),
      publishPermissions_(std::move(publishPermissions)) {}

bool OpAsyncGraphRequest::forThisRequest(const runtime::Event& e) const {
    auto* social = dynamic_cast<const services::SocialEvent*>(&e);
    return social && equalNoCase(social->graphPath, path_);
}

void OpAsyncGraphRequest::run() {
    auto social = services::Providers::socialNetwork();
    if (!social) return fail(ComError(ComError::FB_REQUEST_FAILED));
    waiting_.add(social, ev::GraphReply, [this](runtime::Event& e) {
        if (!forThisRequest(e)) return;
        // Both subscriptions go before the answer is given, so a later event for this path cannot
        // answer the request twice.
        waiting_.clear();
        // The unchecked cast relies on forThisRequest, whose dynamic_cast has already found a
        // SocialEvent.
        succeed(static_cast<const services::SocialEvent&>(e).data);
    });
    waiting_.add(social, ev::GraphFailed, [this](runtime::Event& e) {
        if (!forThisRequest(e)) return;
        waiting_.clear();
        // The error carries a copy of the event, which can outlive this handler's reference.
        fail(ComError(ComError::FB_REQUEST_FAILED, KeepSocialEvent(e)));
    });
    // Sending comes after subscribing, so an answer raised during the call itself is heard. If the
    // call throws, the subscriptions are dropped and the failure carries no event.
    try {
        social->graphRequest(path_, method_, parameters_, publishPermissions_);
    } catch (const std::exception& e) {
        waiting_.clear();
        Ludora::LuLogger::LogError(e.what(), nullptr, kSource);
        fail(ComError(ComError::FB_REQUEST_FAILED));
    }
}

OpAsyncFbGetMyProfileInfo::OpAsyncFbGetMyProfileInfo()
    : OpAsyncGraphRequest(
          "me", "GET", {{"fields", "id, first_name, last_name, name, gender, birthday, locale, verified"}}) {}

OpAsyncFbGetPictureUri::OpAsyncFbGetPictureUri(const std::string& userId, double pictureSize)
    : OpAsyncGraphRequest(
          userId, "GET",
          {{"fields",
            WithPictureSize("picture.width([pictureSize]).height([pictureSize]){url}", pictureSize)}}) {}

// The user id is the whole path here. A refused id fails before the base run, so nothing is
// subscribed or sent.
void OpAsyncFbGetPictureUri::run() {
    if (isPlainId(graphPath())) return OpAsyncGraphRequest::run();
    Ludora::LuLogger::LogError("not a user id, not sent: \"" + graphPath() + "\"", nullptr, kSource);
    fail(ComError(ComError::FB_REQUEST_FAILED));
}

OpAsyncFbGetFriendsScoreApp::OpAsyncFbGetFriendsScoreApp(double pictureSize)
    : OpAsyncGraphRequest(
          "app/scores", "GET",
          {{"fields",
            WithPictureSize("score,user{id,name,picture.width([pictureSize]).height([pictureSize]){url}}",
                            pictureSize)}}) {}

}  // namespace Vx
