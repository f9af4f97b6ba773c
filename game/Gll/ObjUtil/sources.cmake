list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OneShotTimer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RuntimeClock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SavedVolume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneList.cpp)
