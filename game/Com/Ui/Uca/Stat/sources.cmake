list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BestScoreButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListStat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatBoxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaStat.cpp)
