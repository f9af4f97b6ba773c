list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Cloud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeaBackground.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpaceBackground.cpp)
