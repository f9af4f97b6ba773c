#pragma once
#include <cstdint>
#include <string>

namespace Ludora {

class HlpTime {
  public:
    // "01h :02m :03s :0004ms" for 3 723 004 ms; whole days are dropped.
    static std::string MsToString(std::uint32_t milliseconds);
};

}  // namespace Ludora
