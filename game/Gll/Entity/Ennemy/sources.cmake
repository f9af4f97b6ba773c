list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AsteroidBig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AsteroidSmall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KillTouchCircle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaserGun.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Mine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Missile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MissileChain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObstacleParts.cpp)
