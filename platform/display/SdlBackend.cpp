/*
 * Passes the painter's batches to an SDL renderer, one geometry call for each. A texture supplies
 * its SDL counterpart for this renderer, and when that was newly created the backend notes the
 * texture through a weak pointer. The destructor uses those notes to make surviving textures
 * forget the renderer. The draw count restarts with each frame and is published when the frame
 * ends.
 */
#include <SDL.h>

#include "platform/display/RenderBackend.h"
#include "platform/display/Texture.h"

namespace display {
namespace {
// drawTriangles casts the vertex array instead of converting it. This checks the size alone, so
// the order of the fields must be kept in step by hand.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

SDL_BlendMode toSdl(BlendMode m) {
    switch (m) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, bool present) : renderer_(renderer), present_(present) {}

SdlBackend::~SdlBackend() {
    // The uploads belong to this renderer: release them while it still exists.
    for (auto& weak : uploaded_)
        if (auto base = weak.lock()) base->forgetRenderer(renderer_);
}

void SdlBackend::beginFrame(std::uint32_t clearRgb) {
    drawCalls_ = 0;
    // A clip left over from the previous frame would otherwise still cut off the drawing of this
    // one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, (clearRgb >> 16) & 0xFF, (clearRgb >> 8) & 0xFF, clearRgb & 0xFF, 255);
    SDL_RenderClear(renderer_);
}

void SdlBackend::setClip(const std::optional<PixelRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // A negative width or height becomes 0 before it reaches SDL.
    SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::drawTriangles(const std::shared_ptr<TextureBase>& texture, BlendMode mode, const Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* t = nullptr;
    if (texture) {
        bool created = false;
        t = texture->textureFor(renderer_, &created);
        if (created) {
            // Expired entries are swept only when the list is full and past 64, just before the
            // push would make it reallocate, so most uploads cost no sweep.
            if (uploaded_.size() > 64 && uploaded_.size() == uploaded_.capacity())
                std::erase_if(uploaded_, [](const auto& w) { return w.expired(); });
            uploaded_.push_back(texture);
        }
        // SDL takes the blend mode from the texture when there is one and from the renderer
        // otherwise. It is set for each batch, since one texture may be drawn in several modes.
        if (t) SDL_SetTextureBlendMode(t, toSdl(mode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(mode));
    }
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
    ++drawCalls_;
}

void SdlBackend::endFrame() {
    lastFrameDrawCalls_ = drawCalls_;
    if (present_) SDL_RenderPresent(renderer_);
}

int SdlBackend::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

}  // namespace display
