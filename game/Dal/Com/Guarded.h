#pragma once
// The services' local exception handlers: run a call, log what it throws under the class name that
// owns it, and carry on.
#include <exception>
#include <string>
#include <string_view>

#include "framework/Debug/LuLogger.h"

namespace Vx {

enum class GuardLog : unsigned char { Error, Warning, Info, None };

template <class F>
bool Guarded(std::string_view source, F&& call, GuardLog level = GuardLog::Error,
             std::string_view prefix = {}) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        const std::string line = std::string(prefix) + e.what();
        switch (level) {
            case GuardLog::Error:
                Ludora::LuLogger::LogError(line, nullptr, source);
                break;
            case GuardLog::Warning:
                Ludora::LuLogger::LogWarning(line, nullptr, source);
                break;
            case GuardLog::Info:
                Ludora::LuLogger::LogInfo(line, nullptr, source);
                break;
            case GuardLog::None:
                break;
        }
        return false;
    }
}

}  // namespace Vx
