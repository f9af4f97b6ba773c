list(APPEND VX_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnalyserFrameRate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugConsole.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugConsoleBuild.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugConsoleInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugJoystick.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuConsole.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuLogger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuTrace.cpp)
