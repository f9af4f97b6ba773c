#pragma once
#include "platform/display/DisplayObjectContainer.h"

namespace Ludora {

class HlpGpu {
public:
    // The GPU stage's first child (the backstage), or null when there is no engine, stage or child.
    static display::Sprite* getInstanceOfGpuRootClass();
};

}  // namespace Ludora
