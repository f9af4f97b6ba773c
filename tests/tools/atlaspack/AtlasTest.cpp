/*
 * Checks atlas packing from folders on disk and from pictures in memory. The fixture suite packs
 * one data folder once, reads back the XML and PNG it wrote, and shares them among its tests,
 * which only read them. Those tests look at names, trimming, spacing and edge pixels. The plain
 * tests give input that cannot become an atlas or a name list and expect a std::runtime_error, in
 * some cases with a text that names the cause.
 */
#include "Atlas.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <optional>

#include "Commands.h"

namespace atlaspack {
namespace {

// The build has to define both macros. Tests read from kData and write only below kOut.
const std::filesystem::path kData = VX_TEST_DATA_DIR;
const std::filesystem::path kOut = VX_TEST_OUT_DIR;

// The untrimmed canvas as seen from the trimmed region's top left corner, hence offsets of zero or
// less: {-5, -7, 40, 30} means that the region began 5 pixels in and 7 down on a 40 × 30 canvas.
struct Frame {
    int x, y, width, height;
};

struct Expected {
    const char* name;
    int width, height;
    std::optional<Frame> frame;  // nullopt: nothing trimmed, no frame attributes
};

// A missing attribute reads as 0, pugixml's default.
Rect regionOf(const pugi::xml_node& node) {
    return {node.attribute("x").as_int(), node.attribute("y").as_int(), node.attribute("width").as_int(),
            node.attribute("height").as_int()};
}

// Grows the rectangle on all four sides, so the size gains twice `by`: 20 × 10 by 1 becomes 22 ×
// 12.
Rect inflated(Rect r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class PackedFixture : public ::testing::Test {
  protected:
    // Runs once before the suite's first test, which is why the results are static. Loading the
    // files back tests what was really written.
    static void SetUpTestSuite() {
        packAtlasFolder("Fixture", kData / "Fixture", kOut / "fixture");
        ASSERT_TRUE(xml_.load_file((kOut / "fixture" / "Fixture.xml").c_str()));
        page_ = readPng(kOut / "fixture" / "Fixture.png");
    }
    static pugi::xml_node atlas() { return xml_.child("TextureAtlas"); }
    static inline pugi::xml_document xml_;
    static inline Image page_;
};

TEST_F(PackedFixture, ListsEveryNameExactlyAndInNameOrder) {
    EXPECT_STREQ(atlas().attribute("imagePath").as_string(), "Fixture.png");
    std::vector<std::string> names;
    for (auto node : atlas().children("SubTexture")) names.push_back(node.attribute("name").as_string());
    // The order is by character code, so capitals come before small letters and "alpha" follows
    // "Zed".
    const std::vector<std::string> expected = {"Empty",       "Full", "Icon01", "Margins",
                                               "ViewBoxOnly", "Zed",  "alpha"};
    EXPECT_EQ(names, expected);
}

TEST_F(PackedFixture, TrimsTransparentMarginsAndKeepsTheFrame) {
    const Expected cases[] = {
        {"Margins", 20, 10, Frame{-5, -7, 40, 30}},
        {"alpha", 20, 8, Frame{0, -2, 20, 12}},
        {"Empty", 1, 1, Frame{0, 0, 10, 12}},  // nothing visible: one transparent pixel stands for it
        {"Full", 16, 16, std::nullopt},
        {"ViewBoxOnly", 24, 8, std::nullopt},  // canvas from the viewBox
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        const auto node = atlas().find_child_by_attribute("SubTexture", "name", c.name);
        ASSERT_TRUE(node);
        EXPECT_EQ(node.attribute("width").as_int(), c.width);
        EXPECT_EQ(node.attribute("height").as_int(), c.height);
        if (c.frame) {
            // The default of 99 tells a missing attribute from a real 0, as in the frameX of
            // "alpha".
            EXPECT_EQ(node.attribute("frameX").as_int(99), c.frame->x);
            EXPECT_EQ(node.attribute("frameY").as_int(99), c.frame->y);
            EXPECT_EQ(node.attribute("frameWidth").as_int(), c.frame->width);
            EXPECT_EQ(node.attribute("frameHeight").as_int(), c.frame->height);
        } else {
            for (const char* a : {"frameX", "frameY", "frameWidth", "frameHeight"})
                EXPECT_FALSE(node.attribute(a));
        }
    }
}

TEST_F(PackedFixture, RegionsLieOnAPowerOfTwoPageTwoPixelsApart) {
    // A power of two has a single bit set, and v & (v - 1) clears the lowest one: 512 & 511 is 0.
    EXPECT_EQ(page_.width & (page_.width - 1), 0);
    EXPECT_EQ(page_.height & (page_.height - 1), 0);
    std::vector<Rect> regions;
    for (auto node : atlas().children("SubTexture")) regions.push_back(regionOf(node));
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // The extra pixel on each side is the room for the region's repeated edge. If two grown
        // regions stay apart, the regions themselves lie at least two pixels apart, and at least
        // one from the page border.
        const Rect padded = inflated(regions[i], 1);
        EXPECT_TRUE(padded.x >= 0 && padded.y >= 0 && padded.x + padded.width <= page_.width &&
                    padded.y + padded.height <= page_.height);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(padded, inflated(regions[j], 1))) << i << ", " << j;
    }
}

TEST_F(PackedFixture, PagePixelsAreTheArtWithItsEdgesRepeatedOnePixelOut) {
    // This works because the visible part of "Margins" is one opaque colour: the ring outside the
    // region must show the same pixel as the inside. The loops start one pixel before the region
    // and end one after it, so 20 × 10 is read as 22 × 12.
    const Rect r = regionOf(atlas().find_child_by_attribute("SubTexture", "name", "Margins"));
    for (int y = r.y - 1; y <= r.y + r.height; ++y) {
        for (int x = r.x - 1; x <= r.x + r.width; ++x) {
            const std::uint8_t* p = page_.at(x, y);
            ASSERT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{0xF2, 0x00, 0x1F, 0xFF}))
                << "at " << x << ", " << y;
        }
    }
}

TEST(Atlas, RefusesWhatCannotBeOneValidAtlas) {
    // The sizes differ, so it is the name alone that clashes.
    const auto twice = [] { buildAtlas({{"Same", Image(4, 4)}, {"Same", Image(8, 8)}}); };
    EXPECT_THROW(twice(), std::runtime_error);

    Image big(1500, 1500);
    // Alpha is the fourth byte of each pixel. Making it opaque keeps the whole picture visible, so
    // trimming has nothing to cut away. Side by side or stacked, two of them need 3000 pixels.
    for (std::size_t i = 3; i < big.rgba.size(); i += 4) big.rgba[i] = 255;
    try {
        buildAtlas({{"BigA", big}, {"BigB", big}});
        FAIL() << "two 1500 x 1500 pictures cannot share a 2048 x 2048 page";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("2048 x 2048"), std::string::npos) << e.what();
    }
}

TEST(Atlas, NamesTheMissingPicture) {
    try {
        packAtlasFolder("Missing", kData / "Missing", kOut / "missing");
        FAIL() << "packing should fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Absent.svg"), std::string::npos) << e.what();
    }
}

TEST(Atlas, NameListRefusesNamesThatCannotBeFileStems) {
    // A list holds one name a line, and one bad name fails all of it, even after a good one such
    // as "Ok".
    const std::pair<const char*, const char*> cases[] = {
        {"twice", "Coin\nHeart\nCoin\n"},
        {"path", "Ok\n../Escape\n"},
        {"blank inside", "Two Words\n"},
        {"hidden file", ".Dot\n"},
    };
    std::filesystem::create_directories(kOut);
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        const auto list = kOut / (std::string(label) + ".txt");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // readNameList opens the file.
        std::ofstream(list) << text;
        EXPECT_THROW(readNameList(list), std::runtime_error);
    }
}

}  // namespace
}  // namespace atlaspack
