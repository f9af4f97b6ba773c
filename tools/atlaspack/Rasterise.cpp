/*
 * Draws an SVG file into a straight RGBA picture with librsvg and cairo. rasteriseSvg loads the
 * file, has canvasSize settle the size in whole pixels, renders onto a cairo surface of that size
 * and passes the surface's memory to fromPremultipliedArgb, which undoes the multiplication by
 * alpha. The library objects sit in unique_ptrs with the deleters below, so a failure thrown
 * halfway still releases them.
 */
#include "Rasterise.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace atlaspack {
namespace {

struct GObjectFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

[[noreturn]] void fail(const std::filesystem::path& svg, const std::string& why) {
    throw std::runtime_error(svg.string() + ": " + why);
}

// Takes over the error: the text is copied out before the GError is freed, so the caller must not
// use the pointer again. Null gives "unknown error".
std::string takeMessage(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

int wholePixels(double size, const std::filesystem::path& svg) {
    const double rounded = std::round(size);
    // Allows for small conversion errors: 128.004 becomes 128, while 128.5 is refused for being
    // 0.5 away from 129, and 0.3 for rounding to 0.
    if (rounded < 1 || std::fabs(size - rounded) > 0.01) {
        fail(svg, "the canvas must be a whole number of pixels, not " + std::to_string(size));
    }
    return static_cast<int>(rounded);
}

void canvasSize(RsvgHandle* handle, const std::filesystem::path& svg, int& width, int& height) {
    double w = 0, h = 0;
    // This fails when the root's width and height do not give pixels by themselves, for example
    // when they are percentages; the viewBox then sets the size.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
        RsvgLength lw, lh;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &viewBox);
        if (!hasViewBox) fail(svg, "has neither a size in pixels nor a viewBox");
        w = viewBox.width;
        h = viewBox.height;
    }
    width = wholePixels(w, svg);
    height = wholePixels(h, svg);
}

}  // namespace

Image fromPremultipliedArgb(const unsigned char* data, int width, int height, int stride) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, since a row in memory may be longer than width * 4 bytes.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, row + x * 4, 4);  // native-endian 0xAARRGGBB
            const unsigned a = argb >> 24;
            std::uint8_t* out = image.at(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // The new image is zero-filled, so the colour stays 0, and the division by alpha below
            // is avoided.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (argb >> (16 - 8 * c)) & 0xFF;
                // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. The cap catches colour larger than its alpha, which would not fit a byte.
                out[c] = static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

Image rasteriseSvg(const std::filesystem::path& svg) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectFree> handle(rsvg_handle_new_from_file(svg.c_str(), &error));
    if (!handle) fail(svg, "cannot be read: " + takeMessage(error));
    // Has to come before the size is read, because physical units depend on it: at 96 dpi one inch
    // is 96 pixels.
    rsvg_handle_set_dpi(handle.get(), 96);

    int width = 0, height = 0;
    canvasSize(handle.get(), svg, width, height);
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports a failed creation through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) fail(svg, "canvas too large");
    std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        fail(svg, "cannot be drawn: " + takeMessage(error));
    }
    // Finishes pending drawing before the pixel memory is read directly.
    cairo_surface_flush(surface.get());
    return fromPremultipliedArgb(cairo_image_surface_get_data(surface.get()), width, height,
                                 cairo_image_surface_get_stride(surface.get()));
}

}  // namespace atlaspack
