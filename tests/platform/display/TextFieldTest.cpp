/*
 * Checks how text fields measure, break, align, shrink, clip and batch their text. Layout is held
 * against a table of recorded bounds, and drawn glyphs against lines that SDL_ttf renders whole,
 * using the helpers in TextPixels.h. The fixture registers two fonts before each of its tests and
 * clears them afterwards, and the fields refer to them by name. Text is laid out at the pixel
 * density of the screen, so tests that depend on density create a DenseScreen first and keep it
 * alive while they use their fields.
 */
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>

#include "Headless.h"
#include "TextPixels.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Engine.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextLayout.h"
#include "platform/runtime/Files.h"

using namespace display;

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* face : {"Regular", "Bold"}) {
            auto bytes = runtime::files::read(std::string("/usr/share/fonts/truetype/open-sans/OpenSans-") +
                                              face + ".ttf");
            // A fatal failure in SetUp makes GoogleTest skip the test body, so a machine without
            // these font files fails here and not with puzzling measurements later.
            ASSERT_TRUE(bytes);
            // The face name is the key under which fields ask for the font, so the names passed to
            // TextField in these tests must be "Regular" or "Bold".
            Fonts::registerOutlineFont(face, std::make_shared<std::vector<std::uint8_t>>(*bytes));
        }
    }
    // Registration goes through static functions and outlives the fixture object, so it is undone
    // here to let each test start from its own fonts.
    void TearDown() override { Fonts::clear(); }
};

namespace {
// An engine whose viewport has `scale` pixels per stage unit: text is laid out at that density.
struct DenseScreen {
    // Must stay declared before `engine`: members are initialised in the order of declaration, and
    // the engine is built from this stage.
    runtime::NativeStage native{800, 450};
    Engine engine{native, {0, 0, 800, 450}, nullptr, std::make_unique<NullBackend>(800, 450)};
    // The stage stays 800 × 450 units while the viewport grows. With a scale of 2 it is 1600 × 900
    // pixels, so each unit covers two pixels.
    explicit DenseScreen(double scale) { engine.setViewPort({0, 0, 800 * scale, 450 * scale}); }
};

// The game's labels (every label style, the button captions, the title banner, the text fields
// with a background) and the hard cases: kerning, ligatures, accents, synthetic bold, breaks.
struct LabelCase {
    const char* font;
    double size;
    bool bold;
    double width, height;
    HAlign h;
    VAlign v;
    bool autoScale, wordWrap;
    const char* text;

    // Gives a new field on every call, so a label tried at several densities never carries over a
    // layout from an earlier one.
    std::unique_ptr<TextField> make() const {
        auto t = std::make_unique<TextField>(width, height, text, font, size, 0xFFFFFF, bold);
        t->setHAlign(h);
        t->setVAlign(v);
        t->setAutoScale(autoScale);
        t->setWordWrap(wordWrap);
        return t;
    }
};
// The position in this array is the number that kLaidOutBefore refers to. Add new labels at the
// end, or renumber that table.
const LabelCase kLabels[] = {
    {"Bold", 40, true, 128, 32, HAlign::Right, VAlign::Top, false, true, "Play"},
    {"Regular", 35, false, 128, 32, HAlign::Right, VAlign::Top, false, true, "Options"},
    {"Bold", 55, true, 90, 50, HAlign::Right, VAlign::Center, true, true, "1250"},
    {"Bold", 55, true, 90, 50, HAlign::Right, VAlign::Center, true, true, "1234567"},
    {"Bold", 35, true, 220, 42, HAlign::Left, VAlign::Top, true, true, "Machine Gun"},
    {"Bold", 35, true, 220, 42, HAlign::Left, VAlign::Top, true, true, "Best Score Stat"},
    {"Regular", 15, false, 220, 60, HAlign::Left, VAlign::Top, false, true,
     "Create an obstacle for the ennemies"},
    {"Regular", 15, false, 220, 60, HAlign::Left, VAlign::Top, false, true,
     "Protect against one ennemie, then destroy all the ennemies of the wave"},
    {"Regular", 20, false, 92, 32, HAlign::Right, VAlign::Center, false, true, "Equip"},
    {"Bold", 20, true, 192, 32, HAlign::Center, VAlign::Center, true, true, "Fulmix"},
    {"Bold", 20, true, 256, 48, HAlign::Center, VAlign::Center, true, true, "Select your Level :"},
    {"Regular", 10, false, 60, 20, HAlign::Center, VAlign::Center, true, true, "MissileRed01"},
    {"Regular", 16, false, 300, 40, HAlign::Center, VAlign::Center, false, true,
     "Error your are not connected"},
    {"Regular", 24, true, 200, 40, HAlign::Left, VAlign::Bottom, false, true, "AVATAR Wave To"},
    {"Regular", 30, false, 400, 80, HAlign::Center, VAlign::Top, false, true,
     "Office fluffy waffle\nLine two"},
    {"Bold", 30, false, 120, 40, HAlign::Left, VAlign::Center, false, false, "GAME OVER !!!"},
    {"Regular", 20, false, 60, 100, HAlign::Left, VAlign::Top, false, true, "Supercalifragilistic"},
    {"Regular", 20, false, 100, 30, HAlign::Right, VAlign::Bottom, false, true, ""},
    {"Bold", 22, true, 300, 60, HAlign::Center, VAlign::Center, false, true,
     "Été à Noël : 01h :02m :03s :0004ms"},
};

// Text bounds and applied sizes that the fields had when each line was one SDL_ttf image.
struct LaidOut {
    // Index into kLabels.
    int label;
    double scale;
    // In stage units relative to the field's box, not in pixels. "Play" at scale 2.4 is 202 pixels
    // wide, which gives 202 / 2.4 = 84.166667, and right alignment in a box of 128 puts x at
    // 43.833333.
    Rectangle bounds;
    // Equals the label's own size unless auto-scale shrank it: "1234567" goes from 55 to 22 to fit
    // a width of 90, while the shorter "1250" only goes to 36.
    double appliedSize;
};
// Some rows show edge cases. Label 17 is empty yet keeps the height of one line: aligned right and
// bottom in a box of 100 × 30, it sits at x = 100 and y = 30 - 28 = 2 with no width. Label 15 is
// taller than its box, so centring gives (40 - 41) / 2 = -0.5, a negative y that is expected.
const LaidOut kLaidOutBefore[] = {
    {0, 1.0, {44.000000, 0.000000, 84.000000, 55.000000}, 40},
    {1, 1.0, {16.000000, 0.000000, 112.000000, 96.000000}, 35},
    {2, 1.0, {8.000000, 0.000000, 82.000000, 50.000000}, 36},
    {3, 1.0, {3.000000, 10.000000, 87.000000, 30.000000}, 22},
    {4, 1.0, {0.000000, 0.000000, 197.000000, 41.000000}, 30},
    {5, 1.0, {0.000000, 0.000000, 215.000000, 40.000000}, 29},
    {6, 1.0, {0.000000, 0.000000, 180.000000, 42.000000}, 15},
    {7, 1.0, {0.000000, 0.000000, 207.000000, 63.000000}, 15},
    {8, 1.0, {40.000000, 2.000000, 52.000000, 28.000000}, 20},
    {9, 1.0, {62.500000, 2.000000, 67.000000, 28.000000}, 20},
    {10, 1.0, {38.500000, 10.000000, 179.000000, 28.000000}, 20},
    {11, 1.0, {2.500000, 3.500000, 55.000000, 13.000000}, 9},
    {12, 1.0, {42.500000, 9.000000, 215.000000, 22.000000}, 16},
    {13, 1.0, {0.000000, 7.000000, 183.000000, 33.000000}, 24},
    {14, 1.0, {73.000000, 0.000000, 254.000000, 82.000000}, 30},
    {15, 1.0, {0.000000, -0.500000, 208.000000, 41.000000}, 30},
    {16, 1.0, {0.000000, 0.000000, 57.000000, 84.000000}, 20},
    {17, 1.0, {100.000000, 2.000000, 0.000000, 28.000000}, 20},
    {18, 1.0, {13.000000, 0.000000, 274.000000, 60.000000}, 22},
    {0, 2.0, {44.000000, 0.000000, 84.000000, 54.500000}, 40},
    {1, 2.0, {15.500000, 0.000000, 112.500000, 96.000000}, 35},
    {2, 2.0, {8.000000, 0.250000, 82.000000, 49.500000}, 36},
    {3, 2.0, {2.500000, 10.000000, 87.500000, 30.000000}, 22},
    {4, 2.0, {0.000000, 0.000000, 197.000000, 41.000000}, 30},
    {5, 2.0, {0.000000, 0.000000, 215.500000, 39.500000}, 29},
    {6, 2.0, {0.000000, 0.000000, 180.000000, 41.000000}, 15},
    {7, 2.0, {0.000000, 0.000000, 207.000000, 61.500000}, 15},
    {8, 2.0, {39.500000, 2.250000, 52.500000, 27.500000}, 20},
    {9, 2.0, {62.250000, 2.250000, 67.500000, 27.500000}, 20},
    {10, 2.0, {38.500000, 10.250000, 179.000000, 27.500000}, 20},
    {11, 2.0, {2.500000, 3.750000, 55.000000, 12.500000}, 9},
    {12, 2.0, {42.250000, 9.000000, 215.500000, 22.000000}, 16},
    {13, 2.0, {0.000000, 7.000000, 182.500000, 33.000000}, 24},
    {14, 2.0, {73.000000, 0.000000, 254.000000, 82.000000}, 30},
    {15, 2.0, {0.000000, -0.500000, 208.500000, 41.000000}, 30},
    {16, 2.0, {0.000000, 0.000000, 57.000000, 82.500000}, 20},
    {17, 2.0, {100.000000, 2.500000, 0.000000, 27.500000}, 20},
    {18, 2.0, {12.750000, 0.000000, 274.500000, 60.000000}, 22},
    {0, 2.4, {43.833333, 0.000000, 84.166667, 54.583333}, 40},
    {1, 2.4, {15.500000, 0.000000, 112.500000, 95.833333}, 35},
    {2, 2.4, {8.333333, 0.416667, 81.666667, 49.166667}, 36},
    {3, 2.4, {2.083333, 9.791667, 87.916667, 30.416667}, 22},
    {4, 2.4, {0.000000, 0.000000, 197.083333, 41.250000}, 30},
    {5, 2.4, {0.000000, 0.000000, 217.083333, 40.000000}, 29},
    {6, 2.4, {0.000000, 0.000000, 180.416667, 41.666667}, 15},
    {7, 2.4, {0.000000, 0.000000, 207.083333, 62.500000}, 15},
    {8, 2.4, {39.083333, 2.250000, 52.916667, 27.500000}, 20},
    {9, 2.4, {62.250000, 2.250000, 67.500000, 27.500000}, 20},
    {10, 2.4, {38.625000, 10.250000, 178.750000, 27.500000}, 20},
    {11, 2.4, {2.083333, 3.750000, 55.833333, 12.500000}, 9},
    {12, 2.4, {43.333333, 9.166667, 213.333333, 21.666667}, 16},
    {13, 2.4, {0.000000, 7.083333, 183.750000, 32.916667}, 24},
    {14, 2.4, {72.916667, 0.000000, 254.166667, 82.500000}, 30},
    {15, 2.4, {0.000000, -0.625000, 208.333333, 41.250000}, 30},
    {16, 2.4, {0.000000, 0.000000, 57.083333, 82.500000}, 20},
    {17, 2.4, {100.000000, 2.500000, 0.000000, 27.500000}, 20},
    {18, 2.4, {12.083333, -0.416667, 275.833333, 60.833333}, 22},
};
}  // namespace

TEST_F(TextFieldTest, LabelsAreLaidOutAsWhenEachLineWasOneImage) {
    for (const LaidOut& expected : kLaidOutBefore) {
        // Has to exist before the field is made and measured, since it sets the density that the
        // expected bounds belong to.
        DenseScreen screen(expected.scale);
        auto t = kLabels[expected.label].make();
        const Rectangle b = t->textBounds();
        SCOPED_TRACE(std::string(kLabels[expected.label].text) + " at " + std::to_string(expected.scale));
        // The table is rounded to six decimals, so thirds such as 84.166667 are slightly off and
        // an exact comparison would fail.
        EXPECT_NEAR(b.x, expected.bounds.x, 1e-5);
        EXPECT_NEAR(b.y, expected.bounds.y, 1e-5);
        EXPECT_NEAR(b.width, expected.bounds.width, 1e-5);
        EXPECT_NEAR(b.height, expected.bounds.height, 1e-5);
        // Compared exactly, because the recorded sizes are whole numbers.
        EXPECT_EQ(t->appliedFontSize(), expected.appliedSize);
    }
}

// Only where glyphs overlap may a pixel differ: SDL_ttf merges overlapping coverage, quads blend it.
TEST_F(TextFieldTest, GlyphsDrawThePixelsSdlTtfRendersForTheLine) {
    for (double scale : {1.0, 2.0}) {
        DenseScreen screen(scale);
        for (const LabelCase& label : kLabels) {
            auto t = label.make();
            const display::testing::Coverage drawn = display::testing::drawnCoverage(*t, scale);
            const display::testing::Coverage before = display::testing::referenceCoverage(*t, scale);
            int inked = 0, differing = 0;
            // Both buffers get their size from the same box and scale, so one index means the same
            // pixel in each.
            for (std::size_t i = 0; i < drawn.alpha.size(); ++i) {
                inked += before.alpha[i] > 0;
                // A difference of up to 2 out of 255 is accepted as equal, which leaves room for
                // rounding in the blending.
                differing += std::abs(drawn.alpha[i] - before.alpha[i]) > 2;
            }
            SCOPED_TRACE(std::string(label.text) + " at " + std::to_string(scale));
            // Guards against a hollow pass: two blank buffers would agree perfectly. Text must
            // leave ink in the reference, and only the empty label may leave none.
            EXPECT_EQ(inked > 0, *label.text != 0);
            // The limit is a count of pixels for one label at one scale, not a share of its area.
            EXPECT_LE(differing, 6);
        }
    }
}

TEST_F(TextFieldTest, FieldsOfEveryFaceAndSizeBatchIntoOneDrawCall) {
    display::testing::CountingEngine counting;
    for (int i = 0; i < 50; ++i) {
        // Fonts alternate, sizes run from 12 to 20 and every field has its own colour, so a batch
        // that broke on any of these would raise the count. The text also has to fit its box,
        // because clipping a field ends the batch.
        auto t =
            std::make_shared<TextField>(150, 40, "Score " + std::to_string(i), i % 2 ? "Bold" : "Regular",
                                        12 + i % 9, 0x10203 * static_cast<std::uint32_t>(i));
        t->setAutoScale(i % 3 == 0);
        // Five columns and ten rows of 160 × 44 cells keep the 150 × 40 boxes apart.
        t->setPosition((i % 5) * 160, (i / 5) * 44);
        counting.stage().addChild(t);
    }
    counting.engine.advanceFrame(1.0 / 60);
    EXPECT_EQ(counting.engine.lastFrameDrawCalls(), 2);  // the stage's colour, then every glyph
}

// Only a field whose glyphs leave its box is clipped: the clip ends the batch of the glyphs around it.
TEST_F(TextFieldTest, OnlyTextLeavingItsBoxIsClipped) {
    for (bool leaves : {false, true}) {
        display::testing::CountingEngine counting;
        // The first field is the one that varies: at 40 units its text sticks out, at 200 it fits.
        // The second always fits, and shows whether glyphs drawn after the first can still join
        // its batch.
        for (double width : {leaves ? 40.0 : 200.0, 200.0}) {
            auto t = std::make_shared<TextField>(width, 30, "Machine Gun", "Bold", 20, 0xFFFFFF);
            // With wrapping on, the narrow field could break the text at the space. Off, it stays
            // one line that runs out of the side of the box.
            t->setWordWrap(false);
            counting.stage().addChild(t);
        }
        counting.engine.advanceFrame(1.0 / 60);
        // The stage's colour is one call. Two fitting fields share a second one, while a clipped
        // first field needs its own and pushes the other into a third.
        EXPECT_EQ(counting.engine.lastFrameDrawCalls(), leaves ? 3 : 2);
    }
}

TEST_F(TextFieldTest, AlignmentPlacesTheTextInsideTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        bool left, top, right, bottom;  // which box edges the text touches
    };
    // Opposite corners and the centre are enough to see both axes: each case names the edges
    // touched and, by false, the edges that must stay clear.
    const Case cases[] = {{HAlign::Left, VAlign::Top, true, true, false, false},
                          {HAlign::Right, VAlign::Bottom, false, false, true, true},
                          {HAlign::Center, VAlign::Center, false, false, false, false}};
    for (const Case& c : cases) {
        TextField t(300, 100, "Loading", "Regular", 20, 0x999999);
        t.setHAlign(c.h);
        t.setVAlign(c.v);
        Rectangle b = t.textBounds();
        // Comparing the test's outcome with the flag checks both ways: an edge marked false fails
        // if the text does touch it.
        EXPECT_EQ(std::abs(b.x) < 1e-6, c.left);
        EXPECT_EQ(std::abs(b.y) < 1e-6, c.top);
        EXPECT_EQ(std::abs(b.right() - 300) < 1e-6, c.right);
        EXPECT_EQ(std::abs(b.bottom() - 100) < 1e-6, c.bottom);
        // The width has to be that of the word itself. Bounds that merely repeated the 300-unit
        // box would fail here.
        EXPECT_GT(b.width, 40);
        EXPECT_LT(b.width, 120);
    }
}

TEST_F(TextFieldTest, AutoScaleShrinksTheFontUntilTheTextFits) {
    TextField t(90, 50, "123456789", "Regular", 55, 0xFFFFFF);
    t.setWordWrap(false);
    // Shows that the text really overflows at size 55, as otherwise the shrinking below would
    // prove nothing. It also measures the field once, so the next reading is right only if
    // setAutoScale() leads to a new layout.
    EXPECT_GT(t.textWidth(), 90);
    t.setAutoScale(true);
    EXPECT_LE(t.textWidth(), 90);
    EXPECT_LT(t.appliedFontSize(), 55);
    // A lower bound, so that shrinking far more than the box requires does not pass as a fit.
    EXPECT_GT(t.appliedFontSize(), 10);
}

TEST_F(TextFieldTest, WordWrapBreaksAtSpacesAndTextHeightCountsTheLines) {
    TextField one(400, 200, "Missiles avoided", "Regular", 15);
    // Wrapping is not switched on here, so the test also relies on it being the default. At 70
    // units the two words land on separate lines, giving twice the height of the field that has
    // room for both.
    TextField wrapped(70, 200, "Missiles avoided", "Regular", 15);
    EXPECT_NEAR(wrapped.textHeight(), 2 * one.textHeight(), 1e-6);
}

TEST(TextLayout, BreaksLongWordsAndKeepsExplicitLineBreaks) {
    // Counts one unit per byte, so the limit of 4 below means four letters and no font is needed.
    auto measure = [](std::string_view s) { return static_cast<double>(s.size()); };
    // "ab cd" measures 5 and breaks at its space, which belongs to neither line. The newline then
    // starts a new line, and the word of eight letters, having no space to break at, is cut after
    // four.
    auto lines = breakLines("ab cd\nabcdefgh", 4, true, measure);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "ab");
    EXPECT_EQ(lines[1].text, "cd");
    EXPECT_EQ(lines[2].text, "abcd");
    EXPECT_EQ(lines[3].text, "efgh");
    std::size_t i = 0;
    EXPECT_EQ(nextCodePoint("\xC3\xA9", i), U'é');
    // The index is the reading position within the string, so it goes back to 0 for the next one.
    i = 0;
    // A lead byte with its second byte missing yields U+FFFD, the Unicode replacement character.
    EXPECT_EQ(nextCodePoint("\xC3", i), 0xFFFDu);
}

// A box drawn at another density than its text was laid out at (a screenshot, a stage scaled by
// its parent) shows nothing outside the box, as the one-image box never could.
TEST_F(TextFieldTest, TextDrawnAtAnotherDensityStaysInsideItsBox) {
    for (double laidOut : {1.0, 1.25, 1.5, 2.4}) {
        DenseScreen screen(laidOut);
        for (HAlign h : {HAlign::Left, HAlign::Center, HAlign::Right}) {
            auto root = std::make_shared<DisplayObjectContainer>();
            auto t = std::make_shared<TextField>(50, 32, "Collectables", "Regular", 10, 0xFFFFFF);
            // Auto-scale without wrapping makes one line that nearly fills the width, so even a
            // small shift of the glyphs could cross an edge.
            t->setAutoScale(true);
            t->setWordWrap(false);
            t->setHAlign(h);
            // Moves the box off the picture's border. It covers x from 10 to 60 and y from 4 to 36
            // of the 70 × 40 picture, which leaves a margin on all four sides where stray pixels
            // can be seen.
            t->setPosition(10, 4);
            root->addChild(t);
            display::testing::Picture px(*root, 70, 40);
            int outside = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 70; ++x)
                    if ((x < 10 || x >= 60 || y < 4 || y >= 36) && px.at(x, y).r > 0) ++outside;
            EXPECT_EQ(outside, 0) << "laid out at " << laidOut << ", alignment " << static_cast<int>(h);
        }
    }
}
