list(APPEND VX_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LuConvert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuFileSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuMapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StorageDataManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StorageFolders.cpp)
