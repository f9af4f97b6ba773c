# The account settings of the online services are build settings, empty unless given, e.g.
#   cmake -DVX_ANDROID_ADMOB_BANNER_ID=... ; only GlobalConf.cpp sees them.
set(VX_ACCOUNT_SETTINGS
    ANDROID_ADMOB_BANNER_ID ANDROID_ADMOB_INTERSTITIAL_ID ANDROID_ADMOB_INTERSTITIAL_GIFT_ID
    IOS_ADMOB_BANNER_ID IOS_ADMOB_INTERSTITIAL_ID IOS_ADMOB_INTERSTITIAL_GIFT_ID IOS_APP_ID
    GOOGLE_ANALYTICS_TRACKING_ID_PROD GOOGLE_ANALYTICS_TRACKING_ID_DEBUG
    FB_APPID_FACEBOOK FB_APP_LINK FB_APP_INVITPIC FB_QUILLON_PAGE_ID TWITTER_PAGE_NAME
    GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_GLOBAL_ID GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_FULMIX_ID
    GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_TWISTER_ID GOOLEPLAY_LEADERBOARD_VN_SURVIVAL_SPACE_ID
    CLOUD_BACKEND_GAME_ID CLOUD_BACKEND_GAME_KEY)
set(VX_CONNECTIVITY_PROBE_URL "http://www.google.com/" CACHE STRING
    "Page the connectivity probe asks for (plain http)")
set(_vx_conf_definitions "VX_CONNECTIVITY_PROBE_URL=\"${VX_CONNECTIVITY_PROBE_URL}\"")
foreach(_setting IN LISTS VX_ACCOUNT_SETTINGS)
    set(VX_${_setting} "" CACHE STRING "Account setting ${_setting} of the online services")
    list(APPEND _vx_conf_definitions "VX_${_setting}=\"${VX_${_setting}}\"")
endforeach()
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/GlobalConf.cpp PROPERTIES
    COMPILE_DEFINITIONS "${_vx_conf_definitions}")
# The configuration's own test compiles GlobalConf.cpp again with settings of its choosing.
set_property(GLOBAL PROPERTY VX_CONF_DEFINITIONS "${_vx_conf_definitions}")
list(APPEND VX_GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/GlobalConf.cpp)
