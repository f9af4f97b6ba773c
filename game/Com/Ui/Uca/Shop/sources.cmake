list(APPEND VX_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ListPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListShopInAppPurchase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListShopItemNormal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopListBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcPrice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcShopItemBaseCenter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcShopItemInAppPurchase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcShopItemNormal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcShopItemPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcShopItemStateBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UcaShop.cpp)
