/*
 * Routes lines to two independent outputs, each with its own replaceable sink and standard output
 * as the fallback.
 */
#include "framework/Debug/LuTrace.h"

#include <cstdio>
#include <string>

namespace Ludora {
namespace {
// A function-local static is built on first use, so tracing works even from another file's static
// initialisers.
LuTrace::Sink& traceSink() {
    static LuTrace::Sink sink;
    return sink;
}
LuTrace::Sink& connectorSink() {
    static LuTrace::Sink sink;
    return sink;
}
void toStdout(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so the output is already out if the program then crashes.
    std::fflush(stdout);
}
}  // namespace

void LuTrace::Trace(std::string_view line) {
    if (traceSink()) traceSink()(line);
    else toStdout(line);
}

void LuTrace::ToConnector(std::string_view line) {
    if (connectorSink()) connectorSink()(line);
    else toStdout(line);
}

void LuTrace::SetTraceSink(Sink sink) { traceSink() = std::move(sink); }
void LuTrace::SetConnectorSink(Sink sink) { connectorSink() = std::move(sink); }

}  // namespace Ludora
