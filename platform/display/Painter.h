#pragma once
// Walks the display tree's drawing state (matrix, alpha, blend mode, clipping) and batches
// consecutive triangles of one texture and blend mode into one back-end call.
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBackend.h"
#include "platform/display/Texture.h"

namespace display {

class Painter {
public:
    explicit Painter(RenderBackend& backend);

    // Starts a frame: `stageToPixels` maps stage units to target pixels, `clip` is the viewport.
    void begin(const Matrix& stageToPixels, std::optional<PixelRect> clip, std::uint32_t clearRgb);
    void finish();

    void pushState(const DisplayObject& object);
    void popState();
    const Matrix& matrix() const { return states_.back().matrix; }
    double alpha() const { return states_.back().alpha; }
    BlendMode blendMode() const { return states_.back().blend; }

    // A rectangle of the current space, plain (texture null) or showing `texture`'s region; a
    // trimmed texture is drawn where its frame puts it. `colors` are the corners' RGB in the order
    // top-left, top-right, bottom-left, bottom-right; `alphaMul` multiplies the state's alpha.
    void drawQuad(const Rectangle& rect, const std::uint32_t colors[4], double alphaMul, const Texture* texture);
    // Triangles given in the current space, with their own colour and UVs of the texture's base.
    void drawTriangles(const Vertex* localVertices, int vertexCount, const int* indices, int indexCount,
                       const std::shared_ptr<TextureBase>& texture);

    // Clips what follows to a rectangle of the current space (its bounds on screen).
    void pushClip(const Rectangle& rect);
    void popClip();

    int drawCalls() const { return backend_.drawCalls(); }
    RenderBackend& backend() { return backend_; }

private:
    struct State {
        Matrix matrix;
        double alpha;
        BlendMode blend;
    };
    void flush();
    void prepare(const std::shared_ptr<TextureBase>& texture, BlendMode mode, int vertices);
    void applyClip();

    RenderBackend& backend_;
    std::vector<State> states_;
    std::vector<PixelRect> clips_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::shared_ptr<TextureBase> batchTexture_;
    BlendMode batchBlend_ = BlendMode::Normal;
};

}  // namespace display
