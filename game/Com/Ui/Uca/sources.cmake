list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Gift/ClippedSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gift/UcaGift.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gift/UcaWinGiftRibbonBig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tuto/UcaTuto.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaBand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaVx.cpp)
