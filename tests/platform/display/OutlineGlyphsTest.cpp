/*
 * Checks the display code's line measuring and glyph placing against SDL_ttf on real font files.
 * The fixture registers two faces under the names the tests ask for and clears the registry after
 * each test, since Fonts keeps it in static state. For each comparison Fonts is asked twice with
 * the same name, size and bold flag: once for the glyphs under test, once for the TTF_Font that
 * gives the expected number.
 */
#include "platform/display/OutlineGlyphs.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Fonts.h"
#include "platform/runtime/Files.h"

using namespace display;

namespace {
// Returns void because ASSERT_TRUE needs it; a missing file ends this function only, and SetUp
// goes on to its next line.
void registerFace(const char* name, const char* file) {
    auto bytes = runtime::files::read(std::string("/usr/share/fonts/truetype/open-sans/") + file);
    ASSERT_TRUE(bytes);
    Fonts::registerOutlineFont(name, std::make_shared<std::vector<std::uint8_t>>(*bytes));
}
}  // namespace

class OutlineGlyphsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerFace("OpenSansRegular", "OpenSans-Regular.ttf");
        registerFace("OpenSansBold", "OpenSans-Bold.ttf");
    }
    void TearDown() override { Fonts::clear(); }
};

// Line widths decide line breaks, alignment and shrink to fit: they must be SDL_ttf's to the pixel,
// kerning, ligatures and rounding of every size included.
TEST_F(OutlineGlyphsTest, MeasuresEveryLineAsSdlTtfSizesIt) {
    struct Face {
        const char* name;
        bool bold;
    };
    // The last entry asks for bold from the regular file, so the flag is tried apart from the bold
    // file.
    const Face faces[] = {{"OpenSansRegular", false}, {"OpenSansBold", true}, {"OpenSansRegular", true}};
    const char* texts[] = {
        "Score 12",        "AVATAR Wave To",        "Machine Gun",   "Best Score Stat",    "1234567890",
        "Office fluffy",   "fi fl ff ffi ffl",      "Yo. T, LT Vx",  "Été à Noël ç",       " ",
        "  two  spaces  ", "01h :02m :03s :0004ms", "GAME OVER !!!", "Select your Level :"};
    for (const Face& face : faces) {
        for (int px = 4; px <= 140; px += 3) {
            auto glyphs = Fonts::outlineGlyphs(face.name, px, face.bold);
            ASSERT_TRUE(glyphs);
            for (const char* text : texts) {
                TTF_Font* font = Fonts::outlineFont(face.name, px, face.bold);
                int w = 0, h = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, text, &w, &h), 0);
                ASSERT_EQ(glyphs->measure(text), w)
                    << face.name << (face.bold ? " bold " : " ") << px << " '" << text << "'";
            }
            EXPECT_EQ(glyphs->lineSkip(), TTF_FontLineSkip(Fonts::outlineFont(face.name, px, face.bold)));
        }
    }
}

TEST_F(OutlineGlyphsTest, GlyphsWithoutInkPlaceNothingAndUnknownFontsGiveNone) {
    auto glyphs = Fonts::outlineGlyphs("OpenSansRegular", 20, false);
    std::vector<OutlineGlyphs::Placed> placed;
    glyphs->layLine("   ", 0, 0, placed);
    glyphs->layLine("", 0, 0, placed);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(glyphs->measure(""), 0);
    // The vector is still empty here, so the 2 counts this line alone: a and b, with nothing for
    // the space.
    glyphs->layLine("a b", 0, 0, placed);
    EXPECT_EQ(placed.size(), 2u);
    EXPECT_EQ(Fonts::outlineGlyphs("NoSuchFont", 20, false), nullptr);
}
