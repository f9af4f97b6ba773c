/*
 * Pairs each stored member of FbUser with its text name, so that generic field code can walk the
 * record without knowing its type.
 */
#include "game/Dal/Social/Model/FbUser.h"

#include "framework/Extension/FileStorage/LuFieldCodec.h"

namespace Vx {

// The span points at a static array and stays valid for the whole run.
std::span<const Ludora::Field<FbUser>> FbUser::Fields() {
    using Ludora::MakeField;
    // A member added to FbUser appears in the span only when it is also listed here.
    static constexpr Ludora::Field<FbUser> kFields[] = {
        MakeField<&FbUser::fb_idUser>("fb_idUser"),
        MakeField<&FbUser::fb_firstName>("fb_firstName"),
        MakeField<&FbUser::fb_lastName>("fb_lastName"),
        MakeField<&FbUser::fb_name>("fb_name"),
        MakeField<&FbUser::fb_gender>("fb_gender"),
        MakeField<&FbUser::fb_address>("fb_address"),
        MakeField<&FbUser::fb_birthday>("fb_birthday"),
        MakeField<&FbUser::fb_locale>("fb_locale"),
        MakeField<&FbUser::fb_timeZone>("fb_timeZone"),
        MakeField<&FbUser::fb_verified>("fb_verified"),
        MakeField<&FbUser::fb_isVerified>("fb_isVerified"),
        MakeField<&FbUser::fb_pictureUri>("fb_pictureUri"),
    };
    return kFields;
}

}  // namespace Vx
