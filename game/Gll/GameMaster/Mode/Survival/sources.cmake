list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FulmixMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpaceMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SurvivalMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TwisterMode.cpp)
