#include "game/Gll/ObjUtil/RuntimeClock.h"

#include <cmath>

#include "framework/Core/Asset/SoundClock.h"

namespace Vx {

int GetTimer() {
    // The sounds measure their positions on the same clock.
    return static_cast<int>(std::floor(Ludora::SoundClock::milliseconds()));
}

}  // namespace Vx
