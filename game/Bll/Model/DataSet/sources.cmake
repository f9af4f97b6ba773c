list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConfIMoveable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfITimeLifeable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfConfigPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfILife.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemInAppPurchase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DsConfigRef.cpp)
