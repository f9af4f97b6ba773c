#pragma once
// Where the painter's batches go: an SDL renderer, or nowhere (headless runs that only count).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.h"

struct SDL_Renderer;

namespace display {

class TextureBase;

// Same layout as SDL_Vertex: position in target pixels, colour, texture coordinates.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

struct PixelRect {
    int x, y, w, h;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Clears the whole target to `clearArgb` and starts counting a new frame.
    virtual void beginFrame(std::uint32_t clearRgb) = 0;
    virtual void setClip(const std::optional<PixelRect>& clip) = 0;
    // One call per batch: indexed triangles of one texture (or none) in one blend mode.
    virtual void drawTriangles(const std::shared_ptr<TextureBase>& texture, BlendMode mode, const Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount) = 0;
    virtual void endFrame() = 0;
    // The target's size in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual SDL_Renderer* sdlRenderer() const { return nullptr; }

    int drawCalls() const { return drawCalls_; }
    int lastFrameDrawCalls() const { return lastFrameDrawCalls_; }

protected:
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
};

// Draws nothing; counts batches. Benchmarks and logic tests run the whole game through it.
class NullBackend : public RenderBackend {
public:
    NullBackend(int width, int height) : width_(width), height_(height) {}
    void beginFrame(std::uint32_t) override { drawCalls_ = 0; }
    void setClip(const std::optional<PixelRect>&) override {}
    void drawTriangles(const std::shared_ptr<TextureBase>&, BlendMode, const Vertex*, int, const int*, int) override {
        ++drawCalls_;
    }
    void endFrame() override { lastFrameDrawCalls_ = drawCalls_; }
    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void resize(int w, int h) { width_ = w, height_ = h; }

private:
    int width_, height_;
};

// Draws through an SDL renderer (not owned; it must outlive the backend).
class SdlBackend : public RenderBackend {
public:
    // `present`: show the frame at its end (a window); off for offscreen targets.
    SdlBackend(SDL_Renderer* renderer, bool present);
    ~SdlBackend() override;
    void beginFrame(std::uint32_t clearRgb) override;
    void setClip(const std::optional<PixelRect>& clip) override;
    void drawTriangles(const std::shared_ptr<TextureBase>& texture, BlendMode mode, const Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) override;
    void endFrame() override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }

private:
    SDL_Renderer* renderer_;
    bool present_;
    std::vector<std::weak_ptr<TextureBase>> uploaded_;
};

}  // namespace display
