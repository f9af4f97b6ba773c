#pragma once
// Textures: pixels uploaded to each renderer that draws them, and sub-textures (a region of a
// base texture, with the frame a trimmed picture had before trimming).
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

// The pixels of one image (RGBA, straight alpha) and their uploads, one per renderer. Pixels made
// at run time are kept in memory; pixels decoded from embedded bytes are dropped once uploaded and
// decoded again when another renderer (a new one after a lost context, an offscreen one) needs them.
class TextureBase {
public:
  // Keeps the surface (owned) for every upload.
  explicit TextureBase(SDL_Surface* surface);
  // `decoded` (owned) are the pixels of `encoded`, which must outlive the texture.
  TextureBase(SDL_Surface* decoded, std::span<const std::uint8_t> encoded);
  ~TextureBase();
  TextureBase(const TextureBase&) = delete;
  TextureBase& operator=(const TextureBase&) = delete;

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // The pixels, kept or decoded again; null only when they no longer decode.
  std::shared_ptr<SDL_Surface> pixels() const;
  // Whether the pixels are in memory now (false for decoded pixels once uploaded).
  bool holdsPixels() const { return surface_ != nullptr; }
  // The upload for that renderer, made on first use. Null without a renderer.
  SDL_Texture* textureFor(SDL_Renderer* renderer, bool* created = nullptr);
  // Pixels changed (text re-rendered into the same surface): uploads are made again.
  void invalidate();
  // Pixels changed within one rectangle of the surface (a glyph added to a page): uploads take
  // just those. Only for kept pixels (made at run time).
  void updateRegion(int x, int y, int width, int height);
  // Takes the new surface in place of the old (a glyph page grown); uploads are made again.
  void replaceSurface(SDL_Surface* surface);
  // Call before the renderer is destroyed: its textures die with it.
  void forgetRenderer(SDL_Renderer* renderer);

private:
  std::shared_ptr<SDL_Surface> surface_;
  std::span<const std::uint8_t> encoded_;
  int width_, height_;
  std::unordered_map<SDL_Renderer*, SDL_Texture*> uploads_;
};

class Texture {
public:
  // Decodes a PNG (or any format SDL_image reads) and keeps its pixels. `scale` is the texture's
  // density: 2 means two pixels per stage unit. Throws std::runtime_error when the bytes do not
  // decode.
  static std::shared_ptr<Texture> fromImageBytes(std::span<const std::uint8_t> bytes, double scale = 1);
  // The same for bytes that live as long as the program (embedded in it): the pixels are not
  // kept once uploaded, they are decoded again from the bytes when needed.
  static std::shared_ptr<Texture> fromEmbeddedBytes(std::span<const std::uint8_t> bytes, double scale = 1);
  // Takes ownership of the surface (converted to RGBA).
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, double scale = 1);
  // A plain rectangle of one colour (0xAARRGGBB).
  static std::shared_ptr<Texture> solid(int pixelWidth, int pixelHeight, std::uint32_t argb,
                                        double scale = 1);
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
  static std::shared_ptr<Texture> onBase(std::shared_ptr<TextureBase> base, double scale);

  std::shared_ptr<TextureBase> base_;
  Rectangle region_;
  std::optional<Rectangle> frame_;
  double scale_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace display
