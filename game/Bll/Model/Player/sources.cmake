list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlayerSavData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerSavData_1_2_0_0.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerSavData_1_3_0_0.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerRefTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveClassAliases.cpp)
