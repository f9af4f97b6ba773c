#pragma once
// The compiled-in configuration: constants, the account settings of the online services (build
// settings, empty unless the build gives them) and the debug switches with the production switch
// that sets them. Nothing is read from a file or the command line.
#include <string>
#include <string_view>

namespace Vx {

class GlobalConf {
  public:
    static constexpr unsigned GAME_WIDTH = 800;
    static constexpr unsigned GAME_HEIGHT = 450;
    static constexpr std::string_view LUDORA_SCALE_MODE = "FitedAndCenteredMaintainAspectRatio";
    static constexpr bool SIMULATE_MULTITOUCH = true;
    static constexpr bool ENABLE_NATIVEAPPLICATION_EVENTS = true;
    static constexpr bool ENABLE_OCCLUSION_CULLING = false;
    static constexpr unsigned ANTI_ALIASING_LEVEL_MOBILE = 0;
    static constexpr unsigned ANTI_ALIASING_LEVEL_DESKTOP = 16;
    static constexpr bool buildProduction = true;
    static constexpr std::string_view storeType = "GooglePlay";
    static constexpr std::string_view FILE_NAME_PALYER_DATA = "vx.sav";
    static constexpr int MODULO_ADMOB_INTERSTITIAL_BY_PLAYED_PARTY = 6;
    static constexpr std::string_view FB_READ_PERMISSIONS = "public_profile,user_friends";
    static constexpr std::string_view FB_WRITE_PERMISSIONS = "publish_actions";
    static constexpr std::string_view GAMECENTER_LEADERBOD_SURVIVALFULMIX_ID = "Survival_Fulmix_HighScore";

    // Account settings: the ad units, the store id, the social-network application, link, invite
    // picture, page and profile, the play-games leaderboard ids, the game's id and 16-character key
    // at the cloud backend (nothing reads these two).
    static const std::string_view ANDROID_ADMOB_BANNER_ID;
    static const std::string_view ANDROID_ADMOB_INTERSTITIAL_ID;
    static const std::string_view ANDROID_ADMOB_INTERSTITIAL_GIFT_ID;
    static const std::string_view IOS_ADMOB_BANNER_ID;
    static const std::string_view IOS_ADMOB_INTERSTITIAL_ID;
    static const std::string_view IOS_ADMOB_INTERSTITIAL_GIFT_ID;
    static const std::string_view IOS_APP_ID;
    static const std::string_view FB_APPID_FACEBOOK;
    static const std::string_view FB_APP_LINK;
    static const std::string_view FB_APP_INVITPIC;
    static const std::string_view FB_QUILLON_PAGE_ID;
    static const std::string_view TWITTER_PAGE_NAME;
    static const std::string_view GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_GLOBAL_ID;
    static const std::string_view GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_FULMIX_ID;
    static const std::string_view GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_TWISTER_ID;
    static const std::string_view GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_SPACE_ID;
    static const std::string_view CLOUD_BACKEND_GAME_ID;
    static const std::string_view CLOUD_BACKEND_GAME_KEY;

    // The page the connectivity probe asks for (plain http), and how long it waits for an answer.
    static const std::string_view CONNECTIVITY_PROBE_URL;
    static constexpr long CONNECTIVITY_PROBE_IDLE_TIMEOUT_MS = 7000;

    // Switches; their start values stand until the production switch is written.
    static inline unsigned DEBUG_MODE_LEVEL = 3;
    static inline bool DEBUG_COLLISION_HERO_COLLECTABLE = true;
    static inline bool DEBUG_COLLISION_HERO_MISSILE = true;
    static inline bool DEBUG_COLLISION_HERO_MINE = true;
    static inline bool DEBUG_COLLISION_MISSILE_MINE = true;
    static inline bool DEBUG_PLANE_DEADABLE = true;
    static inline bool DEBUG_EMIT_PARTICLES = true;
    static inline bool DEBUG_DISPLAY_TEXTBOX_BORDER = false;
    static inline bool DEBUG_DISPLAY_IMAGE_QUADCENTERED = false;
    static inline bool DEBUG_LULOGGER_IS_ENABLE = false;
    static inline bool DEBUG_AddMob_DebugMode = true;
    static inline bool DEBUG_LogOutAtStart = false;
    static inline std::string GoogleAnalyticsId{};  // the production id until the switch is written

    // The production switch: writing it stores the value, then gives every switch above its
    // production or its debug value.
    static bool isProdVersion() { return isProdVersion_; }
    static void isProdVersion(bool production);

  private:
    static const std::string_view GOOGLE_ANALYTICS_TRACKING_ID_PROD;
    static const std::string_view GOOGLE_ANALYTICS_TRACKING_ID_DEBUG;
    static inline bool isProdVersion_ = false;
    friend struct GlobalConfStart;
};

}  // namespace Vx
