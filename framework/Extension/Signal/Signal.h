#pragma once
// One typed message: its channel and its payload, both public. A sender may keep one signal and
// change its data between emissions.
#include <any>
#include <string>

namespace Ludora {

class Signal {
  public:
    explicit Signal(std::string type, std::any data = {})
        : signalType(std::move(type)), signaldata(std::move(data)) {}

    std::string signalType;
    std::any signaldata;
};

}  // namespace Ludora
