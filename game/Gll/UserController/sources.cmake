list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/KeyBoardController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UControllerUtil.cpp)
