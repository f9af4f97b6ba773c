#pragma once
// Reading the social network's profile replies into the signed-in user's record. The record type
// is the caller's (the profile's FbUser): these read only the fields named below.
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/Debug/LuLogger.h"
#include "platform/services/GraphValue.h"

namespace Vx {

// A missing key (or null) gives "" or false; a value of a kind that cannot be converted throws.
std::string ReplyText(const services::GraphValue& reply, std::string_view key);
bool ReplyFlag(const services::GraphValue& reply, std::string_view key);
// True for a non-empty gender text.
bool ReplyGender(const services::GraphValue& reply, std::string_view key);

// The "me" reply, field by field in this order; a value that cannot be converted stops the copy
// there with an error logged, and what was copied stays.
template <class User>
void CopyMeReply(const services::GraphValue& me, User& user) {
    try {
        user.fb_idUser = ReplyText(me, "id");
        user.fb_firstName = ReplyText(me, "first_name");
        user.fb_lastName = ReplyText(me, "last_name");
        user.fb_name = ReplyText(me, "name");
        user.fb_gender = ReplyGender(me, "gender");
        user.fb_birthday = {};  // never given under the game's permissions; a text is not a date
        user.fb_locale = ReplyText(me, "locale");
        user.fb_verified = ReplyFlag(me, "verified");
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(e.what(), nullptr, "OpAsyncFbConnect");
    }
}

// The picture address of the picture reply; a reply without one is logged and changes nothing.
template <class User>
void CopyPictureReply(const services::GraphValue& reply, User& user) {
    const services::GraphValue& url = reply.at({"picture", "data", "url"});
    if (url.isString())
        user.fb_pictureUri = url.asString();
    else
        Ludora::LuLogger::LogError("the picture reply has no picture.data.url", nullptr, "OpAsyncFbConnect");
}

}  // namespace Vx
