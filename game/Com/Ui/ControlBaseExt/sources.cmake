list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ImageQuadCentered.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar2Ico.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar2Quad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextFieldExt.cpp)
