/*
 * Formats a log record into one reused string and sends it to one of two LuTrace outputs. The four
 * public methods differ only in the level they pass to Log, which applies the on/off switch,
 * builds the line and picks the output.
 */
#include "framework/Debug/LuLogger.h"

#include "framework/Debug/LogType.h"
#include "framework/Debug/LuTrace.h"

namespace Ludora {
namespace {
// Error lines are traced as the runtime's error record, whose text form is "Error: " + message.
struct ErrorRecord {
    std::string message;
    std::string text() const { return "Error: " + message; }
};
ErrorRecord& errorRecord() {
    static ErrorRecord record;
    return record;
}
std::string& lastLine() {
    static std::string line;
    return line;
}
}  // namespace

void LuLogger::Log(std::string_view level, std::string_view message, const LuQualified* objLogger,
                   std::string_view nameObjLogger) {
    if (!LogIsEnable) return;
    std::string& line = lastLine();
    // Clearing usually keeps the capacity, so later lines seldom need a new allocation.
    line.clear();
    line.append("[").append(level).append("];[");
    line.append(objLogger ? objLogger->QualifiedTypeName() : nameObjLogger);
    line.append("];").append(message);
    // The connector receives the bare line, errors included, without the "Error: " prefix added
    // below.
    if (UseTraceConnectorForColor) {
        LuTrace::ToConnector(line);
        return;
    }
    // Compared by content. An error "lost" from source "Net" is traced as "Error:
    // [Error];[Net];lost", while a warning goes out as "[Warning];[Net];lost".
    if (level == LogType::Error) {
        errorRecord().message = line;
        LuTrace::Trace(errorRecord().text());
    } else {
        LuTrace::Trace(line);
    }
}

void LuLogger::LogInfo(std::string_view m, const LuQualified* o, std::string_view n) { Log(LogType::Info, m, o, n); }
void LuLogger::LogWarning(std::string_view m, const LuQualified* o, std::string_view n) {
    Log(LogType::Warning, m, o, n);
}
void LuLogger::LogError(std::string_view m, const LuQualified* o, std::string_view n) { Log(LogType::Error, m, o, n); }
void LuLogger::LogDebug(std::string_view m, const LuQualified* o, std::string_view n) { Log(LogType::Debug, m, o, n); }

}  // namespace Ludora
