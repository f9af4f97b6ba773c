// Reference lists kept in the profile: one-time action markers, stores and promotional codes,
// with the tests the game runs over the profile's lists of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vx {

struct ActionRealisedType {
    static constexpr std::string_view FollowFacebook = "FollowFacebook";
    static constexpr std::string_view FollowTwitter = "FollowTwitter";
    static constexpr std::string_view RateTheGame = "RateTheGame";
    static constexpr std::string_view LikeQuillonPage = "LikeQuillonPage";
    static constexpr std::string_view LikeDromlet = "LikeDromlet";
    static constexpr std::string_view StoreDlTrace = "StoreDlTrace";  // joined with a store name
};

struct StoreType {
    static constexpr std::string_view Itunes = "Itunes";
    static constexpr std::string_view GooglePlay = "GooglePlay";
    static constexpr std::string_view AmazonStore = "AmazonStore";
};

// The two codes the options panel accepts, in the form stored once redeemed.
struct CheatCodesType {
    static constexpr std::string_view SkyIsTheLimit = "SKYISTHELIMIT";
    static constexpr std::string_view FulmixRush = "FULMIXRUSH";
};

using TextList = std::optional<std::vector<std::string>>;  // a profile list; null reads as empty

struct ActionRealisedService {
    // True when an element equals the marker exactly (case counts).
    static bool ActionIsRealised(const TextList& markers, std::string_view marker);
};

struct CheatCodesService {
    // True when an element equals the code exactly (case counts).
    static bool CheatCodeIsAlreadyUse(const TextList& codesUsed, std::string_view code);
};

}  // namespace Vx
