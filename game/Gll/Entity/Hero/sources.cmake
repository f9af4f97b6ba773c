list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HeroPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeroPlaneSubStates.cpp)
