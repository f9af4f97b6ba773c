list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UcGameOver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcGiftBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaBottomButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaContinu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaScore.cpp)
