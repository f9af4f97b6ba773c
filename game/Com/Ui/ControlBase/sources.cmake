list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BtCommandBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ButtonIco.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ButtonMultiState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ButtonQuadTxt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ButtonTexture.cpp)
