list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ListCheatCode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListSound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcDarkCard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaOption.cpp)
