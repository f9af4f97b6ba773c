list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UcCollectableDbg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcDbgTab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcEnnemiesDbg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcGameSimuDbg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcPlaneDbg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcSceneChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcSpaceDbg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcUiDbg.cpp)
