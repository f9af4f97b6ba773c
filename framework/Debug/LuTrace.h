#pragma once
// The development trace output and the trace connector. Both write to standard output unless a
// sink is installed (tests capture the lines; a development tool may take the connector).
#include <functional>
#include <string_view>

namespace Ludora {

class LuTrace {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Trace(std::string_view line);
    static void ToConnector(std::string_view line);

    // An empty sink restores standard output.
    static void SetTraceSink(Sink sink);
    static void SetConnectorSink(Sink sink);
};

}  // namespace Ludora
