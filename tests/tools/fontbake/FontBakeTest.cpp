/*
 * Bakes a bitmap font from an outline font and checks the XML description against the page image
 * made with it. The suite bakes once and keeps both in statics that its tests only read, with no
 * files written. The tests compare page size and metrics, look for each printable ASCII glyph and
 * check the pixel format. A separate test asks for a font that does not exist.
 */
#include "FontBake.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>

namespace fontbake {
namespace {

class BakedOpenSans : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        FontOptions options;
        options.ttf = VX_OPEN_SANS_BOLD;
        options.face = "BmpOpenSansBold";
        options.pageFile = "BmpOpenSansBold.png";
        baked_ = bakeFont(options);
        ASSERT_TRUE(xml_.load_string(baked_.fntXml.c_str()));
    }
    static pugi::xml_node font() { return xml_.child("font"); }
    static inline BakedFont baked_;
    static inline pugi::xml_document xml_;
};

TEST_F(BakedOpenSans, DescribesTheFaceAndItsPage) {
    EXPECT_STREQ(font().child("info").attribute("face").as_string(), "BmpOpenSansBold");
    // The options set no size, so this pins the default.
    EXPECT_EQ(font().child("info").attribute("size").as_int(), 48);
    const auto common = font().child("common");
    EXPECT_EQ(common.attribute("scaleW").as_int(), baked_.page.width);
    EXPECT_EQ(common.attribute("scaleH").as_int(), baked_.page.height);
    EXPECT_EQ(baked_.page.width & (baked_.page.width - 1), 0);
    EXPECT_EQ(baked_.page.height & (baked_.page.height - 1), 0);
    // The base is the distance from the top of a line to its baseline, so the line must be taller
    // to leave room for descenders.
    EXPECT_GT(common.attribute("lineHeight").as_int(), common.attribute("base").as_int());
    EXPECT_GT(common.attribute("base").as_int(), 0);
    EXPECT_EQ(common.attribute("pages").as_int(), 1);
    EXPECT_STREQ(font().child("pages").child("page").attribute("file").as_string(), "BmpOpenSansBold.png");
}

TEST_F(BakedOpenSans, HasEveryPrintableAsciiGlyphInsideThePage) {
    std::set<int> codes;
    for (auto c : font().child("chars").children("char")) {
        const int x = c.attribute("x").as_int(), y = c.attribute("y").as_int();
        const int w = c.attribute("width").as_int(), h = c.attribute("height").as_int();
        // The sizes must be above zero even for the space, which therefore owns a small
        // transparent region too.
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= baked_.page.width &&
                    y + h <= baked_.page.height)
            << "glyph " << c.attribute("id").as_int();
        EXPECT_GT(c.attribute("xadvance").as_int(), 0);
        codes.insert(c.attribute("id").as_int());
    }
    for (int code = 32; code <= 126; ++code) EXPECT_TRUE(codes.count(code)) << "missing " << code;
    // The set drops repeats, so this fails if the declared count includes a code listed twice.
    EXPECT_EQ(font().child("chars").attribute("count").as_int(), static_cast<int>(codes.size()));
}

TEST_F(BakedOpenSans, GlyphsAreWhiteCoverageOnTransparent) {
    bool anyInk = false;
    for (std::size_t i = 0; i < baked_.page.rgba.size(); i += 4) {
        // The AND of the three colour bytes is 255 only if each of them is. That holds for
        // transparent pixels as well, so scaling the page blends no dark fringe into the glyphs.
        ASSERT_EQ(baked_.page.rgba[i] & baked_.page.rgba[i + 1] & baked_.page.rgba[i + 2], 255);
        // Full coverage somewhere shows that glyphs were drawn; a blank page would pass the colour
        // test alone.
        anyInk = anyInk || baked_.page.rgba[i + 3] == 255;
    }
    EXPECT_TRUE(anyInk);
    const auto space = font().child("chars").find_child_by_attribute("char", "id", "32");
    const int x = space.attribute("x").as_int(), y = space.attribute("y").as_int();
    EXPECT_EQ(baked_.page.alpha(x, y), 0) << "a space draws nothing";
}

TEST(FontBake, NamesAFontItCannotLoad) {
    FontOptions options;
    options.ttf = "/no/such/font.ttf";
    try {
        bakeFont(options);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The path must be in the message, or a failed build would not tell which font was
        // missing.
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace fontbake
