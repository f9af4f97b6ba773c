/*
 * Checks the contact sheet in two halves: descriptions of an atlas or a bitmap font are read into
 * labelled entries, and entries are drawn with their page into a PNG that is read back. The reader
 * takes a path, so the tests first write small descriptions into the output folder. It gets the
 * page size as plain numbers, so reading needs no page image.
 */
#include "ContactSheet.h"

#include <gtest/gtest.h>

#include <fstream>

namespace atlaspack {
namespace {

const std::filesystem::path kOut = VX_TEST_OUT_DIR;

// The stream is a temporary and closes before the return, so the caller gets the path of a
// complete file.
std::filesystem::path writeText(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(kOut);
    std::ofstream(kOut / name) << text;
    return kOut / name;
}

TEST(ContactSheet, ReadsAtlasAndFontDescriptions) {
    const auto atlas =
        writeText("sheet-atlas.xml",
                  "<TextureAtlas imagePath='a.png'>"
                  "<SubTexture name='Trimmed' x='1' y='2' width='3' height='4' frameX='-5' "
                  "frameY='-6' frameWidth='10' frameHeight='12'/>"
                  "<SubTexture name='Whole' x='10' y='0' width='6' height='6'/></TextureAtlas>");
    const auto entries = readSheetEntries(atlas, 16, 16);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].label, "Trimmed");
    EXPECT_EQ(entries[0].frame, (Rect{-5, -6, 10, 12}));
    EXPECT_EQ(entries[1].frame, (Rect{0, 0, 6, 6})) << "an untrimmed piece is its own frame";

    const auto font = writeText("sheet-font.fnt",
                                "<font><chars count='2'><char id='65' x='0' y='0' width='5' height='7'/>"
                                "<char id='32' x='6' y='0' width='2' height='2'/></chars></font>");
    const auto glyphs = readSheetEntries(font, 16, 16);
    ASSERT_EQ(glyphs.size(), 2u);
    // A glyph's label is its code and its character; the space, code 32, has nothing to show and
    // keeps the number alone.
    EXPECT_EQ(glyphs[0].label, "65 A");
    EXPECT_EQ(glyphs[1].label, "32");
}

TEST(ContactSheet, RefusesRegionsOutsideThePage) {
    // The region starts inside the 16-pixel page but ends at 12 + 8 = 20.
    const auto atlas = writeText("sheet-outside.xml",
                                 "<TextureAtlas><SubTexture name='Off' x='12' y='0' width='8' height='8'/>"
                                 "</TextureAtlas>");
    EXPECT_THROW(readSheetEntries(atlas, 16, 16), std::runtime_error);
    // A well-formed file whose root is neither an atlas nor a font is refused too.
    EXPECT_THROW(readSheetEntries(writeText("sheet-other.xml", "<svg/>"), 16, 16), std::runtime_error);
}

TEST(ContactSheet, DrawsEveryPieceOnOneSheet) {
    Image page(16, 16);
    for (std::size_t i = 0; i < page.rgba.size(); ++i) page.rgba[i] = 255;
    // Each entry gives its label, its region on the page and its frame. The frame of "Wide" is far
    // larger than its region, so a sheet sized by regions would fail the width check.
    const std::vector<SheetEntry> entries = {{"Wide", {0, 0, 16, 8}, {0, 0, 1200, 40}},
                                             {"Small", {0, 8, 4, 4}, {-2, -2, 8, 8}}};
    writeContactSheet(page, entries, "Test", kOut / "sheet.png");
    const Image sheet = readPng(kOut / "sheet.png");
    EXPECT_GE(sheet.width, 1200) << "the sheet widens to its widest frame";
    // Enough height for both frames, one above the other.
    EXPECT_GE(sheet.height, 40 + 8);
}

}  // namespace
}  // namespace atlaspack
