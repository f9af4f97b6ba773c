#pragma once
// Text coverage in memory, for comparing outline text with what SDL_ttf renders: a back end that
// lays each textured quad's texels 1:1 onto an alpha buffer (software renderers resample small
// quads), and the reference box the text used to be, one TTF_RenderUTF8_Blended image per line.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Fonts.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderBackend.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"
#include "platform/display/Texture.h"

namespace display::testing {

struct Coverage {
    int width = 0, height = 0;
    std::vector<int> alpha;  // 0…255 per pixel

    Coverage(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w * h), 0) {}
    int& at(int x, int y) { return alpha[static_cast<std::size_t>(y * width + x)]; }
    int at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
    void over(int x, int y, int a) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        int& d = at(x, y);
        d = d + a - d * a / 255;
    }
};

inline int alphaOf(SDL_Surface* s, int x, int y) {
    Uint32 p;
    SDL_memcpy(&p, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return a;
}

class CoverageBackend : public RenderBackend {
  public:
    explicit CoverageBackend(Coverage& out) : out_(out) {}
    void beginFrame(std::uint32_t) override { drawCalls_ = 0; }
    void setClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
    void endFrame() override { lastFrameDrawCalls_ = drawCalls_; }
    int pixelWidth() const override { return out_.width; }
    int pixelHeight() const override { return out_.height; }
    // Quads come as four corners (top-left, top-right, bottom-left, bottom-right) and six indices.
    void drawTriangles(const std::shared_ptr<TextureBase>& texture, BlendMode, const Vertex* v, int count,
                       const int*, int) override {
        ++drawCalls_;
        if (!texture) return;
        const std::shared_ptr<SDL_Surface> pixels = texture->pixels();
        SDL_Surface* s = pixels.get();
        for (int q = 0; q + 3 < count; q += 4) {
            const Vertex& tl = v[q];
            const int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
            const int w = static_cast<int>(std::lround(v[q + 3].x)) - x0,
                      h = static_cast<int>(std::lround(v[q + 3].y)) - y0;
            const int u0 = static_cast<int>(std::lround(tl.u * s->w)),
                      v0 = static_cast<int>(std::lround(tl.v * s->h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (inClip(x0 + x, y0 + y))
                        out_.over(x0 + x, y0 + y, alphaOf(s, u0 + x, v0 + y) * tl.a / 255);
        }
    }

  private:
    bool inClip(int x, int y) const {
        return !clip_ ||
               (x >= clip_->x && y >= clip_->y && x < clip_->x + clip_->w && y < clip_->y + clip_->h);
    }
    Coverage& out_;
    std::optional<PixelRect> clip_;
};

// The field's coverage at `scale` pixels per unit, drawn through the painter as the stage draws it.
inline Coverage drawnCoverage(TextField& field, double scale, int* drawCalls = nullptr) {
    Coverage c(static_cast<int>(std::ceil(field.boxWidth() * scale)),
               static_cast<int>(std::ceil(field.boxHeight() * scale)));
    CoverageBackend backend(c);
    Painter painter(backend);
    painter.begin(Matrix::scaling(scale, scale), PixelRect{0, 0, c.width, c.height}, 0);
    painter.pushState(field);
    field.render(painter);
    painter.popState();
    painter.finish();
    if (drawCalls) *drawCalls = backend.lastFrameDrawCalls();
    return c;
}

// The box as outline fields made it before glyph pages: each line rendered whole by SDL_ttf at the
// field's applied size and copied in at its place.
inline Coverage referenceCoverage(TextField& field, double scale) {
    Coverage c(static_cast<int>(std::ceil(field.boxWidth() * scale)),
               static_cast<int>(std::ceil(field.boxHeight() * scale)));
    TTF_Font* font = Fonts::outlineFont(
        field.fontName(), static_cast<int>(std::lround(field.appliedFontSize() * scale)), field.bold());
    auto measure = [&](std::string_view s) {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return w / scale;
    };
    auto offset = [](double room, double used, int mode) {
        return mode == 0 ? 0 : mode == 1 ? (room - used) / 2 : room - used;
    };
    const auto lines = breakLines(field.text(), field.boxWidth(), field.wordWrap(), measure);
    const double lineHeight = TTF_FontLineSkip(font) / scale;
    const double top = offset(field.boxHeight(), static_cast<double>(lines.size()) * lineHeight,
                              static_cast<int>(field.vAlign()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        SDL_Surface* img = TTF_RenderUTF8_Blended(font, lines[i].text.c_str(), SDL_Color{255, 255, 255, 255});
        const int x0 = static_cast<int>(
            std::lround(offset(field.boxWidth(), lines[i].width, static_cast<int>(field.hAlign())) * scale));
        const int y0 = static_cast<int>(std::lround((top + static_cast<double>(i) * lineHeight) * scale));
        for (int y = 0; y < img->h; ++y)
            for (int x = 0; x < img->w; ++x)
                if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < c.width && y0 + y < c.height)
                    c.at(x0 + x, y0 + y) = alphaOf(img, x, y);
        SDL_FreeSurface(img);
    }
    return c;
}

}  // namespace display::testing
