# The service wrappers, the asynchronous operations and the social network (one list for the
# folder and its sub-folders).
list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Ads/AdMobBanner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Ads/AdMobIntestitialSwitch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Analytics/DayCounter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Analytics/GAnaliticsWrapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Com/ComError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Com/OpAsyncIsConnected.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Com/OpAsyncLoadBitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Com/PictureHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameBackend/GameBackendService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameBackend/GameCenterWapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameBackend/GooglePlayWrapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rate/RatePromptSetup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Social/FacebookApi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Social/FbReplyCopy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Social/Model/LeaderboardItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Social/OpAsyncFbAuthenticate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Social/OpAsyncFillTexturePicFbUser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Social/OpAsyncGraphRequest.cpp)
