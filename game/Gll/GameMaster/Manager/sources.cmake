list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CollisionManager.cpp)
