list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdMobSc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsoleHooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GoogleGametestSc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneTestChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServiceTestSc.cpp)
