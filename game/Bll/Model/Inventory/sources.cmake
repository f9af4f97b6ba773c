list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InventoryItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HlpInvotory.cpp)
