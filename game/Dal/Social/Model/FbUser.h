// The social-network user kept in the profile.
#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

struct FbUser {
    static constexpr std::string_view kQualifiedName = "Vx.Dal.Social.Model::FbUser";

    std::string fb_idUser;
    std::string fb_firstName;
    std::string fb_lastName;
    std::string fb_name;
    // Set by CopyMeReply to whether the reply had a gender text, not to which gender.
    bool fb_gender = false;
    std::string fb_address;
    // Empty after each CopyMeReply that gets as far as this field.
    std::optional<Ludora::LuDate> fb_birthday;
    std::string fb_locale;
    // NAN stands for not set; test it with std::isnan, since NaN never equals itself.
    double fb_timeZone = NAN;
    bool fb_verified = false;
    bool fb_isVerified = false;
    std::string fb_pictureUri;

    static std::span<const Ludora::Field<FbUser>> Fields();
};

}  // namespace Vx
