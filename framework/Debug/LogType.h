#pragma once
#include <string_view>

namespace Ludora {

// The level texts written into log lines.
struct LogType {
    static constexpr std::string_view Error = "Error";
    static constexpr std::string_view Warning = "Warning";
    static constexpr std::string_view Info = "Info";
    static constexpr std::string_view Debug = "Debug";
};

}  // namespace Ludora
