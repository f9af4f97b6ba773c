#pragma once
#include <string>

#include "platform/display/DisplayObjectContainer.h"

struct SDL_Renderer;

namespace Ludora {

class HlpGpu {
public:
    // The GPU stage's first child (the backstage), or null when there is no engine, stage or child.
    static display::Sprite* getInstanceOfGpuRootClass();
    // The renderer of the GPU context; null without an engine, headless, or while the context is lost.
    static SDL_Renderer* renderer();
    // The context's driver: "SDL renderer " and its name, "Disposed" while the engine has no
    // context (lost, or not made yet), "no GPU driver" when it draws nowhere.
    static std::string driverInfo();
};

}  // namespace Ludora
