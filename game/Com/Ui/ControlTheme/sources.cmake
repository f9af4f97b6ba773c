list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BorderTextField.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LabelFactory.cpp)
