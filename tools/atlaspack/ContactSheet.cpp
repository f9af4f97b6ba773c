/*
 * Draws the pieces of an atlas or bitmap font page on one labelled PNG sheet. The XML is first
 * read into entries that share one form, a region on the page and a frame around it, and each
 * region is checked against the page size. Drawing then takes two passes: one measures labels and
 * places the cells, which fixes the sheet's height, and one paints them. Cells and entries
 * correspond by index.
 */
#include "ContactSheet.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace atlaspack {
namespace {

constexpr int kGap = 12, kLabelHeight = 18, kMinSheetWidth = 1024, kChecker = 8;

Rect readRect(const pugi::xml_node& node) {
    return {node.attribute("x").as_int(), node.attribute("y").as_int(), node.attribute("width").as_int(),
            node.attribute("height").as_int()};
}

// Printable characters are shown after their code, so 65 becomes "65 A". The space, 32, is left
// out as it would show nothing.
std::string glyphLabel(int code) {
    std::string label = std::to_string(code);
    if (code > 32 && code < 127) label += std::string(" ") + static_cast<char>(code);
    return label;
}

// Cairo wants colour multiplied by alpha.
cairo_surface_t* toSurface(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by stride, as Cairo may pad them beyond width * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            const std::uint32_t a = p[3];
            // Adding 127 rounds to the nearest value instead of down: 200 at alpha 128 gives 25727
            // / 255 = 100.
            auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            // ARGB32 is a 32-bit word in native byte order with alpha on top, so shifting gives
            // the right layout on any machine.
            row[x] = a << 24 | mul(p[0]) << 16 | mul(p[1]) << 8 | mul(p[2]);
        }
    }
    // Cairo must be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

void checkerboard(cairo_t* cr, int x, int y, int w, int h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Tiles are drawn whole, so the clip cuts those that overhang the right and bottom edges.
    cairo_clip(cr);
    for (int cy = 0; cy < h; cy += kChecker) {
        for (int cx = 0; cx < w; cx += kChecker) {
            // Both offsets are multiples of the tile size, so the quotient is column plus row, and
            // its parity alternates like a chessboard.
            const double shade = ((cx + cy) / kChecker) % 2 ? 0.55 : 0.70;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + cx, y + cy, kChecker, kChecker);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// The size covers the label as well as the picture, and the width may come from either.
struct Cell {
    int x, y, width, height;
};

// Lays the cells out in rows, left to right; returns the sheet's height.
int layout(cairo_t* measure, const std::vector<SheetEntry>& entries, int sheetWidth, int top,
           std::vector<Cell>& cells) {
    int x = kGap, y = top, rowHeight = 0;
    for (const SheetEntry& e : entries) {
        cairo_text_extents_t text;
        cairo_text_extents(measure, e.label.c_str(), &text);
        const int w = std::max(e.frame.width, static_cast<int>(text.x_advance) + 2);
        const int h = e.frame.height + kLabelHeight;
        // Wraps when the cell and its right margin do not fit: 900 + 120 + 12 passes 1024. The
        // second condition keeps a cell wider than the sheet, as a long label can make it, from
        // leaving an empty row above itself.
        if (x + w + kGap > sheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({x, y, w, h});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The last row has not been added to y yet, so its height is added here.
    return y + rowHeight + kGap;
}

// Used for measuring and for drawing alike; different settings would make the cell widths wrong.
void setLabelFont(cairo_t* cr) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
}

}  // namespace

std::vector<SheetEntry> readSheetEntries(const std::filesystem::path& xml, int pageWidth, int pageHeight) {
    pugi::xml_document doc;
    if (!doc.load_file(xml.c_str())) throw std::runtime_error("cannot parse " + xml.string());
    std::vector<SheetEntry> entries;
    if (auto atlas = doc.child("TextureAtlas")) {
        for (auto node : atlas.children("SubTexture")) {
            const Rect region = readRect(node);
            // Without frame attributes the frame equals the region with no offset, which matches
            // atlasXml leaving them out for untrimmed pieces.
            Rect frame{node.attribute("frameX").as_int(), node.attribute("frameY").as_int(),
                       node.attribute("frameWidth").as_int(region.width),
                       node.attribute("frameHeight").as_int(region.height)};
            entries.push_back({node.attribute("name").as_string(), region, frame});
        }
    } else if (auto font = doc.child("font")) {
        for (auto node : font.child("chars").children("char")) {
            const Rect region = readRect(node);
            entries.push_back(
                {glyphLabel(node.attribute("id").as_int()), region, {0, 0, region.width, region.height}});
        }
    } else {
        throw std::runtime_error(xml.string() + " is neither a texture atlas nor a bitmap font");
    }
    // Drawing relies on this check: a region beyond the page would otherwise show up as a blank or
    // cut piece without any error.
    for (const SheetEntry& e : entries) {
        const Rect& r = e.region;
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > pageWidth ||
            r.y + r.height > pageHeight) {
            throw std::runtime_error(xml.string() + ": '" + e.label + "' lies outside the page");
        }
    }
    return entries;
}

void writeContactSheet(const Image& page, const std::vector<SheetEntry>& entries, const std::string& title,
                       const std::filesystem::path& out) {
    int sheetWidth = kMinSheetWidth;
    // The widest frame must fit with a gap on either side.
    for (const SheetEntry& e : entries) sheetWidth = std::max(sheetWidth, e.frame.width + 2 * kGap);

    // Measuring text needs a context, but the sheet cannot be created until its height is known,
    // so a 1 x 1 surface stands in.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    setLabelFont(measure);
    std::vector<Cell> cells;
    // The cells start at 2 * 12 + 18 = 42, below the title line.
    const int sheetHeight = layout(measure, entries, sheetWidth, 2 * kGap + kLabelHeight, cells);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetWidth, sheetHeight);
    cairo_surface_t* pageSurface = toSurface(page);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    setLabelFont(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, kGap, kGap + 12);
    cairo_show_text(cr, title.c_str());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& e = entries[i];
        const Cell& c = cells[i];
        checkerboard(cr, c.x, c.y, e.frame.width, e.frame.height);
        // The frame offset is minus the trimmed margin, so subtracting it puts the margin back: a
        // cell at 12 with frame.x = -10 draws its pixels from 22.
        const int dx = c.x - e.frame.x, dy = c.y - e.frame.y;
        cairo_save(cr);
        cairo_rectangle(cr, dx, dy, e.region.width, e.region.height);
        cairo_clip(cr);
        // The whole page is shifted so that the region's corner lands on dx, dy; the clip hides
        // the rest of it.
        cairo_set_source_surface(cr, pageSurface, dx - e.region.x, dy - e.region.y);
        // The filter belongs to the current source pattern, so it has to be set again after each
        // new source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_move_to(cr, c.x, c.y + e.frame.height + 13);
        cairo_show_text(cr, e.label.c_str());
    }
    cairo_destroy(cr);
    // The status is kept until both surfaces are released, so a failed write does not leak them.
    const cairo_status_t status = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(pageSurface);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace atlaspack
