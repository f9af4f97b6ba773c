#include "platform/display/Fonts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Engine.h"
#include "platform/display/GlyphAtlas.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Files.h"

using namespace display;

namespace {
constexpr int kFaces = 2;

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* face : {"OpenSansRegular", "OpenSansBold"}) {
            auto bytes = runtime::files::read(
                std::string("/usr/share/fonts/truetype/open-sans/") +
                (face == std::string("OpenSansBold") ? "OpenSans-Bold.ttf" : "OpenSans-Regular.ttf"));
            ASSERT_TRUE(bytes);
            Fonts::registerOutlineFont(face, std::make_shared<std::vector<std::uint8_t>>(*bytes));
        }
    }
    void TearDown() override { Fonts::clear(); }
};

// Labels as the home screen has them: prices and balances that shrink to fit, titles, descriptions.
std::vector<std::unique_ptr<TextField>> homeLabels() {
    std::vector<std::unique_ptr<TextField>> labels;
    for (int i = 0; i < 12; ++i) {
        auto coins =
            std::make_unique<TextField>(90, 50, std::to_string(1250 * (i + 1) * (i + 1)), "OpenSansBold", 55);
        coins->setAutoScale(true);
        labels.push_back(std::move(coins));
        auto title =
            std::make_unique<TextField>(220, 42, "Machine Gun " + std::to_string(i), "OpenSansBold", 35);
        title->setAutoScale(true);
        labels.push_back(std::move(title));
        labels.push_back(std::make_unique<TextField>(220, 60, "Create an obstacle for the ennemies",
                                                     "OpenSansRegular", 15));
    }
    return labels;
}
}  // namespace

// Each window size lays every label out at new pixel sizes, and shrink to fit measures many sizes
// on the way: neither may leave fonts open, nor glyph pages of sizes no label uses any more.
TEST_F(FontsTest, ResizingTheWindowKeepsFontsAndGlyphPagesBounded) {
    auto labels = homeLabels();
    runtime::NativeStage native{800, 450};
    Engine engine{native, {0, 0, 800, 450}, nullptr, std::make_unique<NullBackend>(800, 450)};
    auto layAllAt = [&](double width) {
        engine.setViewPort({0, 0, width, width * 450 / 800});
        for (auto& label : labels) {
            label->textBounds();
            ASSERT_LE(Fonts::usage().openFonts, static_cast<int>(Fonts::kOpenFonts) + kFaces);
        }
        EXPECT_LE(Fonts::usage().glyphSets, static_cast<int>(labels.size() + Fonts::kSpareGlyphSets));
    };
    auto drag = [&] {
        for (int width = 800; width <= 2800; width += 100) layAllAt(width);  // a window edge dragged
        layAllAt(1920);
    };
    drag();
    const std::size_t afterOneDrag = Fonts::usage().atlasBytes;
    ASSERT_GT(afterOneDrag, 0u);
    for (int again = 0; again < 3; ++again) drag();
    // Places freed by sizes left behind are reused; what is left is at most a page's fragments.
    const std::size_t page = static_cast<std::size_t>(GlyphAtlas::kPageSide) * GlyphAtlas::kPageSide * 4;
    EXPECT_LE(Fonts::usage().atlasBytes, afterOneDrag + page);
}

TEST_F(FontsTest, ClearClosesEveryFontAndAFieldLaysOutAgainAfterIt) {
    auto labels = homeLabels();
    for (auto& label : labels) label->textBounds();
    ASSERT_GT(Fonts::usage().openFonts, kFaces);
    Fonts::clear();
    const Fonts::Usage u = Fonts::usage();
    EXPECT_EQ(u.openFonts, 0);
    EXPECT_EQ(u.atlasPages, 0);
    EXPECT_EQ(Fonts::outlineFont("OpenSansBold", 20, false), nullptr);

    SetUp();
    TextField again(220, 42, "Machine Gun", "OpenSansBold", 35);
    EXPECT_GT(again.textWidth(), 100);
}
