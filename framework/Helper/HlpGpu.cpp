/*
 * Answers questions about the current engine by following its pointers afresh on each call, giving
 * null or a fixed text where a link is absent.
 */
#include "framework/Helper/HlpGpu.h"

#include <SDL.h>

#include "platform/display/Engine.h"

namespace Ludora {

display::Sprite* HlpGpu::getInstanceOfGpuRootClass() {
    display::Engine* engine = display::Engine::current();
    if (!engine || !engine->stagePtr() || engine->stage().numChildren() == 0) return nullptr;
    // A first child that is not a Sprite also gives null.
    return dynamic_cast<display::Sprite*>(engine->stage().getChildAt(0));
}

SDL_Renderer* HlpGpu::renderer() {
    display::Engine* engine = display::Engine::current();
    display::RenderBackend* backend = engine ? engine->backend() : nullptr;
    return backend ? backend->sdlRenderer() : nullptr;
}

std::string HlpGpu::driverInfo() {
    display::Engine* engine = display::Engine::current();
    // Tested before the renderer, because a lost context has no renderer either and would be
    // reported as having no driver.
    if (engine && !engine->contextReady()) return "Disposed";
    SDL_RendererInfo info{};
    SDL_Renderer* r = renderer();
    // SDL returns 0 on success.
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || !info.name) return "no GPU driver";
    return std::string("SDL renderer ") + info.name;
}

}  // namespace Ludora
