list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HomeSc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaButtonOption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaHomeButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaModeSelector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcBtLevelBuyable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcDailyGift.cpp)
