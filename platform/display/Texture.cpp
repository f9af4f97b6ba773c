/*
 * Decodes images into RGBA surfaces and uploads them to each renderer on first use. A TextureBase
 * owns the pixels and a map of uploads by renderer; a Texture is only a rectangle on a shared
 * base, so regions copy no pixels. When a surface changes, uploads are patched or dropped, and
 * textureFor makes the dropped ones again. A renderer's uploads must be let go through
 * forgetRenderer before the renderer is destroyed.
 */
#include "platform/display/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace display {
namespace {
// Takes over the surface given: it comes back as it is, or is freed after the conversion, even
// when that fails and null is returned.
SDL_Surface* toRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// RGBA pixels of an encoded image, or null.
SDL_Surface* decode(std::span<const std::uint8_t> bytes) {
    // The stream reads the bytes in place, and the 1 makes SDL_image close it whether or not
    // decoding succeeds.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return toRgba(rw ? IMG_Load_RW(rw, 1) : nullptr);
}

SDL_Surface* decodeOrThrow(std::span<const std::uint8_t> bytes) {
    SDL_Surface* s = decode(bytes);
    if (!s) throw std::runtime_error(std::string("texture: image does not decode: ") + IMG_GetError());
    return s;
}

std::shared_ptr<SDL_Surface> owned(SDL_Surface* s) {
    return {s, SDL_FreeSurface};
}
}  // namespace

TextureBase::TextureBase(SDL_Surface* surface)
    : surface_(owned(surface)), width_(surface->w), height_(surface->h) {}

TextureBase::TextureBase(SDL_Surface* decoded, std::span<const std::uint8_t> encoded) : TextureBase(decoded) {
    encoded_ = encoded;
}

TextureBase::~TextureBase() {
    for (auto& [renderer, texture] : uploads_) SDL_DestroyTexture(texture);
}

std::shared_ptr<SDL_Surface> TextureBase::pixels() const {
    if (surface_) return surface_;
    SDL_Surface* again = decode(encoded_);
    return again ? owned(again) : nullptr;
}

SDL_Texture* TextureBase::textureFor(SDL_Renderer* renderer, bool* created) {
    if (created) *created = false;
    if (!renderer) return nullptr;
    auto it = uploads_.find(renderer);
    if (it != uploads_.end()) return it->second;
    if (created) *created = true;
    // Pixels decoded again live only as long as this local pointer, which covers the upload.
    const std::shared_ptr<SDL_Surface> source = pixels();
    SDL_Texture* t = source ? SDL_CreateTextureFromSurface(renderer, source.get()) : nullptr;
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    // A failed upload is stored as null too, so later calls return null until the entry is
    // dropped.
    uploads_[renderer] = t;
    // The renderer holds them now; the bytes give them again.
    if (!encoded_.empty()) surface_.reset();
    return t;
}

void TextureBase::invalidate() {
    for (auto& [renderer, texture] : uploads_) SDL_DestroyTexture(texture);
    uploads_.clear();
}

void TextureBase::updateRegion(int x, int y, int width, int height) {
    const SDL_Rect r{x, y, width, height};
    // Start of the rectangle in the full surface: rows are pitch bytes apart and a pixel takes 4,
    // so x 2, y 3 with pitch 256 starts at byte 776.
    const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        Uint32 format = 0;
        // An upload the renderer keeps in another layout is made again from the surface.
        if (it->second && SDL_QueryTexture(it->second, &format, nullptr, nullptr, nullptr) == 0 &&
            format == surface_->format->format &&
            SDL_UpdateTexture(it->second, &r, pixels, surface_->pitch) == 0) {
            ++it;
            continue;
        }
        if (it->second) SDL_DestroyTexture(it->second);
        it = uploads_.erase(it);
    }
}

void TextureBase::replaceSurface(SDL_Surface* surface) {
    invalidate();
    surface_ = owned(surface);
    width_ = surface->w;
    height_ = surface->h;
}

void TextureBase::forgetRenderer(SDL_Renderer* renderer) {
    auto it = uploads_.find(renderer);
    if (it == uploads_.end()) return;
    SDL_DestroyTexture(it->second);
    // Erasing the entry also keeps a later renderer at the same address from getting a dead
    // texture.
    uploads_.erase(it);
}

std::shared_ptr<Texture> Texture::onBase(std::shared_ptr<TextureBase> base, double scale) {
    auto t = std::make_shared<Texture>();
    t->base_ = std::move(base);
    t->scale_ = scale > 0 ? scale : 1;
    // Sizes are kept in stage units: 200 pixels at scale 2 make a region 100 wide.
    t->region_ = {0, 0, t->base_->pixelWidth() / t->scale_, t->base_->pixelHeight() / t->scale_};
    return t;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, double scale) {
    surface = toRgba(surface);
    if (!surface) throw std::runtime_error("texture: no pixels");
    return onBase(std::make_shared<TextureBase>(surface), scale);
}

std::shared_ptr<Texture> Texture::fromImageBytes(std::span<const std::uint8_t> bytes, double scale) {
    return onBase(std::make_shared<TextureBase>(decodeOrThrow(bytes)), scale);
}

std::shared_ptr<Texture> Texture::fromEmbeddedBytes(std::span<const std::uint8_t> bytes, double scale) {
    return onBase(std::make_shared<TextureBase>(decodeOrThrow(bytes), bytes), scale);
}

std::shared_ptr<Texture> Texture::solid(int w, int h, std::uint32_t argb, double scale) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error("texture: no memory");
    // Filling does not blend, so alpha is stored as given: 0x80FF0000 is red at alpha 128.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24));
    return fromSurface(s, scale);
}

std::shared_ptr<Texture> Texture::region(std::shared_ptr<Texture> parent, Rectangle region,
                                         std::optional<Rectangle> frame) {
    auto t = std::make_shared<Texture>();
    t->base_ = parent->base_;
    t->scale_ = parent->scale_;
    // Offsets add up, so a region of a region still points straight at the base: x 5 within a
    // parent at 10 lies at 15.
    t->region_ = {parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    t->frame_ = frame;
    return t;
}

Rectangle Texture::uv() const {
    // Worked out at each call from the base's present size, because replaceSurface can change it.
    // A base 128 pixels wide at scale 2 is 64 units, so x 16 gives 0.25.
    double bw = base_->pixelWidth() / scale_, bh = base_->pixelHeight() / scale_;
    return {region_.x / bw, region_.y / bh, region_.width / bw, region_.height / bh};
}

}  // namespace display
