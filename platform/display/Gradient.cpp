/*
 * Turns colour stops into a filled texture in three steps: the arguments are checked, the stops
 * are blended into a table of 256 colours, and each pixel takes the table entry for its distance
 * from the centre. The blending is thus done once per step of the scale, however large the texture
 * is. The table code relies on the check having run first, since it indexes the stops without
 * testing for an empty list and expects ratios that do not descend.
 */
#include "platform/display/Gradient.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace display {
namespace {

constexpr int kScaleSteps = 256;

void check(int w, int h, std::span<const GradientStop> stops, double radius) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("radial gradient: size must be positive");
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0)) throw std::invalid_argument("radial gradient: radius must be positive");
    if (stops.empty()) throw std::invalid_argument("radial gradient: no colour stops");
    int last = 0;
    for (const GradientStop& s : stops) {
        if (s.ratio < 0 || s.ratio > 255) throw std::invalid_argument("radial gradient: ratio outside 0-255");
        if (s.ratio < last) throw std::invalid_argument("radial gradient: ratios must not descend");
        last = s.ratio;
    }
}

double channel(std::uint32_t rgb, int shift) {
    return static_cast<double>((rgb >> shift) & 0xFF);
}

// The colour at each whole step of the scale, as RGBA bytes.
std::vector<std::array<std::uint8_t, 4>> colourTable(std::span<const GradientStop> stops) {
    std::vector<std::array<std::uint8_t, 4>> table(kScaleSteps);
    std::size_t next = 0;
    for (int step = 0; step < kScaleSteps; ++step) {
        while (next < stops.size() && stops[next].ratio < step) ++next;
        const GradientStop& hi = stops[std::min(next, stops.size() - 1)];
        const GradientStop& lo = stops[next == 0 ? 0 : next - 1];
        const int span = hi.ratio - lo.ratio;
        // With stops at 0 and 200, step 50 gives t = 0.25. A span of zero arises before the first
        // stop and after the last, where lo and hi are the same stop. Two stops sharing a ratio
        // make a hard edge: that step shows the first of them, and the next step starts from the
        // second.
        const double t = span > 0 ? std::clamp(static_cast<double>(step - lo.ratio) / span, 0.0, 1.0) : 1.0;
        auto mix = [&](double a, double b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        table[static_cast<std::size_t>(step)] = {
            mix(channel(lo.rgb, 16), channel(hi.rgb, 16)), mix(channel(lo.rgb, 8), channel(hi.rgb, 8)),
            mix(channel(lo.rgb, 0), channel(hi.rgb, 0)), mix(lo.alpha * 255, hi.alpha * 255)};
    }
    return table;
}

}  // namespace

TexturePtr radialGradientTexture(int w, int h, std::span<const GradientStop> stops, double cx, double cy,
                                 double radius, double scale) {
    check(w, h, stops, radius);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error("radial gradient: no memory");
    const auto table = colourTable(stops);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            // The scale is continuous; its nearest whole step holds the colour.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius * 255;
            // A pixel whose middle is 50 from the centre of a radius 100 circle gives 127.5, which
            // rounds to entry 128. The cap keeps pixels outside the circle on the last entry.
            const auto& c = table[static_cast<std::size_t>(std::min(255L, std::lround(d)))];
            std::copy(c.begin(), c.end(), row + static_cast<std::ptrdiff_t>(x) * 4);
        }
    }
    return Texture::fromSurface(s, scale);
}

}  // namespace display
