#pragma once
// One-line log records: "[" level "];[" source "];" message. The source is the object's qualified
// type name, or the given name when the object is null. Safe to call at any time; never fails.
#include <string>
#include <string_view>

#include "framework/Core/LuQualified.h"

namespace Ludora {

class LuLogger {
public:
    static inline bool LogIsEnable = true;
    static inline bool UseTraceConnectorForColor = false;

    static void LogInfo(std::string_view message, const LuQualified* objLogger = nullptr,
                        std::string_view nameObjLogger = "");
    static void LogWarning(std::string_view message, const LuQualified* objLogger = nullptr,
                           std::string_view nameObjLogger = "");
    static void LogError(std::string_view message, const LuQualified* objLogger = nullptr,
                         std::string_view nameObjLogger = "");
    static void LogDebug(std::string_view message, const LuQualified* objLogger = nullptr,
                         std::string_view nameObjLogger = "");

private:
    static void Log(std::string_view level, std::string_view message, const LuQualified* objLogger,
                    std::string_view nameObjLogger);
};

}  // namespace Ludora
