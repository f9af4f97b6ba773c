#pragma once
// Textures: pixels decoded once and uploaded to each renderer that draws them, and sub-textures
// (a region of a base texture, with the frame a trimmed picture had before trimming).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/display/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace display {

// Pixels of one image in memory (RGBA, straight alpha) and their uploads, one per renderer.
class TextureBase {
public:
    // Takes ownership of the surface.
    explicit TextureBase(SDL_Surface* surface);
    ~TextureBase();
    TextureBase(const TextureBase&) = delete;
    TextureBase& operator=(const TextureBase&) = delete;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    SDL_Surface* surface() const { return surface_; }
    // The upload for that renderer, made on first use. Null without a renderer.
    SDL_Texture* textureFor(SDL_Renderer* renderer, bool* created = nullptr);
    // Pixels changed (text re-rendered into the same surface): uploads are made again.
    void invalidate();
    // Pixels changed within one rectangle of the surface (a glyph added to a page): uploads take
    // just those.
    void updateRegion(int x, int y, int width, int height);
    // Takes the new surface in place of the old (a glyph page grown); uploads are made again.
    void replaceSurface(SDL_Surface* surface);
    void forgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_;
    int width_, height_;
    std::unordered_map<SDL_Renderer*, SDL_Texture*> uploads_;
};

class Texture {
public:
    // Decodes a PNG (or any format SDL_image reads). `scale` is the texture's density: 2 means two
    // pixels per stage unit. Throws std::runtime_error when the bytes do not decode.
    static std::shared_ptr<Texture> fromImageBytes(std::span<const std::uint8_t> bytes, double scale = 1);
    // Takes ownership of the surface (converted to RGBA).
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, double scale = 1);
    // A plain rectangle of one colour (0xAARRGGBB).
    static std::shared_ptr<Texture> solid(int pixelWidth, int pixelHeight, std::uint32_t argb, double scale = 1);
    // A region of a parent texture, in the parent's units; `frame` places the region inside the
    // untrimmed picture (x and y are minus the trimmed margins).
    static std::shared_ptr<Texture> region(std::shared_ptr<Texture> parent, Rectangle region,
                                           std::optional<Rectangle> frame = std::nullopt);

    // Size in stage units: the frame when trimmed, else the region.
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    double scale() const { return scale_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    // Region within the base, in stage units of the base.
    const Rectangle& regionInBase() const { return region_; }
    const std::shared_ptr<TextureBase>& base() const { return base_; }
    // UV rectangle of the region within the base (0…1).
    Rectangle uv() const;

private:
    std::shared_ptr<TextureBase> base_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    double scale_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace display
