list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AssetGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetsSplach.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PackMembers.cpp)
