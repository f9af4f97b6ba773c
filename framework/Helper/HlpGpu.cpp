#include "framework/Helper/HlpGpu.h"

#include "platform/display/Engine.h"

namespace Ludora {

display::Sprite* HlpGpu::getInstanceOfGpuRootClass() {
    display::Engine* engine = display::Engine::current();
    if (!engine || !engine->stagePtr() || engine->stage().numChildren() == 0) return nullptr;
    return dynamic_cast<display::Sprite*>(engine->stage().getChildAt(0));
}

}  // namespace Ludora
