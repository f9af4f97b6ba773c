list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ButtonLangage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcLangageSelect.cpp)
