list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InterfaceFeedback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcSaveNotice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcTitleView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcTpirseBig.cpp)
