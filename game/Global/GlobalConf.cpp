/*
 * Gives the account settings their build-time values and sets the debug switches for a production
 * or a debug run. A static object fills in the analytics id before main, and isProdVersion then
 * rewrites it together with the switches. Code that reads a switch before that call sees its start
 * value from the class.
 */
#include "game/Global/GlobalConf.h"

// The account settings come from the build as compile definitions VX_<NAME> (game/Global/sources.cmake).

namespace Vx {

// Each view takes the text of the definition with the same name; a definition that is absent
// altogether stops the compile.
const std::string_view GlobalConf::ANDROID_ADMOB_BANNER_ID = VX_ANDROID_ADMOB_BANNER_ID;
const std::string_view GlobalConf::ANDROID_ADMOB_INTERSTITIAL_ID = VX_ANDROID_ADMOB_INTERSTITIAL_ID;
const std::string_view GlobalConf::ANDROID_ADMOB_INTERSTITIAL_GIFT_ID = VX_ANDROID_ADMOB_INTERSTITIAL_GIFT_ID;
const std::string_view GlobalConf::IOS_ADMOB_BANNER_ID = VX_IOS_ADMOB_BANNER_ID;
const std::string_view GlobalConf::IOS_ADMOB_INTERSTITIAL_ID = VX_IOS_ADMOB_INTERSTITIAL_ID;
const std::string_view GlobalConf::IOS_ADMOB_INTERSTITIAL_GIFT_ID = VX_IOS_ADMOB_INTERSTITIAL_GIFT_ID;
const std::string_view GlobalConf::IOS_APP_ID = VX_IOS_APP_ID;
const std::string_view GlobalConf::FB_APPID_FACEBOOK = VX_FB_APPID_FACEBOOK;
const std::string_view GlobalConf::FB_APP_LINK = VX_FB_APP_LINK;
const std::string_view GlobalConf::FB_APP_INVITPIC = VX_FB_APP_INVITPIC;
const std::string_view GlobalConf::FB_QUILLON_PAGE_ID = VX_FB_QUILLON_PAGE_ID;
const std::string_view GlobalConf::TWITTER_PAGE_NAME = VX_TWITTER_PAGE_NAME;
const std::string_view GlobalConf::GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_GLOBAL_ID =
    VX_GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_GLOBAL_ID;
const std::string_view GlobalConf::GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_FULMIX_ID =
    VX_GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_FULMIX_ID;
const std::string_view GlobalConf::GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_TWISTER_ID =
    VX_GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_TWISTER_ID;
const std::string_view GlobalConf::GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_SPACE_ID =
    VX_GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_SPACE_ID;
const std::string_view GlobalConf::CLOUD_BACKEND_GAME_ID = VX_CLOUD_BACKEND_GAME_ID;
const std::string_view GlobalConf::CLOUD_BACKEND_GAME_KEY = VX_CLOUD_BACKEND_GAME_KEY;
// The two tracking ids are private: other code reads GoogleAnalyticsId, which holds whichever of
// them is in force.
const std::string_view GlobalConf::GOOGLE_ANALYTICS_TRACKING_ID_PROD = VX_GOOGLE_ANALYTICS_TRACKING_ID_PROD;
const std::string_view GlobalConf::GOOGLE_ANALYTICS_TRACKING_ID_DEBUG = VX_GOOGLE_ANALYTICS_TRACKING_ID_DEBUG;
const std::string_view GlobalConf::CONNECTIVITY_PROBE_URL = VX_CONNECTIVITY_PROBE_URL;

// The analytics id starts as the production one, before any switch is written.
struct GlobalConfStart {
    // Being a friend of GlobalConf lets this constructor read the private production id.
    GlobalConfStart() { GlobalConf::GoogleAnalyticsId = GlobalConf::GOOGLE_ANALYTICS_TRACKING_ID_PROD; }
};
// Must stay below the ids, since the objects of one source file are initialised from top to
// bottom.
static const GlobalConfStart start;

// Only the stored flag, the debug level, the ad debug mode and the analytics id depend on the
// argument. The other switches get the same value either way, so a switch changed by hand before
// this call loses its change; set it afterwards.
void GlobalConf::isProdVersion(bool production) {
    isProdVersion_ = production;
    DEBUG_MODE_LEVEL = production ? 0 : 3;  // debug: GPU 1 + LUDORA 2
    DEBUG_COLLISION_HERO_COLLECTABLE = true;
    DEBUG_COLLISION_HERO_MISSILE = true;
    DEBUG_COLLISION_HERO_MINE = true;
    DEBUG_COLLISION_MISSILE_MINE = true;
    DEBUG_PLANE_DEADABLE = true;
    DEBUG_EMIT_PARTICLES = true;
    DEBUG_DISPLAY_TEXTBOX_BORDER = false;
    DEBUG_DISPLAY_IMAGE_QUADCENTERED = false;
    DEBUG_LULOGGER_IS_ENABLE = false;
    DEBUG_AddMob_DebugMode = !production;
    DEBUG_LogOutAtStart = false;
    GoogleAnalyticsId = production ? GOOGLE_ANALYTICS_TRACKING_ID_PROD : GOOGLE_ANALYTICS_TRACKING_ID_DEBUG;
}

}  // namespace Vx
