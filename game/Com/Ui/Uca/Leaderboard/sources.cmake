list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ListLeaderBoardScore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcLeaderBoardScoreItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaLeaderboard.cpp)
