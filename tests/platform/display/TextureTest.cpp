// Where a texture's pixels live: pictures decoded from bytes that outlive them give their memory
// back once uploaded and are decoded again for any later renderer; pixels made at run time, or
// decoded from bytes that may go, are kept.
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/display/Gradient.h"
#include "platform/display/Image.h"
#include "tests/platform/display/Headless.h"

using namespace display;
using display::testing::Picture;

namespace {
constexpr std::uint32_t kOrange = 0xFF8000FF, kTeal = 0x00808080;  // RGBA; the teal is half transparent

// 16 × 8: the left half orange, the right half teal.
SDL_Surface* halves() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 8, 8}, right{8, 0, 8, 8};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 128, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 128, 128, 128));
    return s;
}

// As a program embeds them: bytes that live as long as it does.
const std::vector<std::uint8_t>& embeddedPicture() {
    static const std::vector<std::uint8_t> bytes = [] {
        SDL_Surface* s = halves();
        auto png = display::testing::encodePng(s);
        SDL_FreeSurface(s);
        return png;
    }();
    return bytes;
}

std::vector<std::uint32_t> drawn(const TexturePtr& texture) {
    Image image(texture);
    image.setScale(4);
    Picture picture(image, 64, 32);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 64; x += 3) out.push_back(pixelAt(picture.surface.get(), x, y));
    return out;
}
}  // namespace

TEST(TextureSource, DecodedPicturesAreDroppedOnceUploadedAndDecodedAgainForEachNewRenderer) {
    const TexturePtr texture = Texture::fromEmbeddedBytes(embeddedPicture());
    const std::shared_ptr<TextureBase>& base = texture->base();
    EXPECT_TRUE(base->holdsPixels());
    const std::vector<std::uint32_t> first = drawn(texture);
    EXPECT_FALSE(base->holdsPixels());
    // Every picture has its own renderer: each one decodes the bytes again.
    EXPECT_EQ(drawn(texture), first);
    EXPECT_FALSE(base->holdsPixels());
    EXPECT_EQ(first.front(), 0xFF8000FF);

    // Whoever reads the pixels gets them, decoded for that reader.
    const std::shared_ptr<SDL_Surface> pixels = base->pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixelAt(pixels.get(), 2, 2), kOrange);
    EXPECT_EQ(pixelAt(pixels.get(), 12, 5), kTeal);
    EXPECT_FALSE(base->holdsPixels());
    EXPECT_EQ(base->pixelWidth(), 16);
    EXPECT_EQ(base->pixelHeight(), 8);
}

TEST(TextureSource, PixelsWithNoLastingBytesAreKeptThroughEveryUpload) {
    const GradientStop stops[] = {{0xFF0000, 0}, {0x0000FF, 255}};
    const struct Case {
        const char* name;
        std::function<TexturePtr()> make;
    } cases[] = {
        {"bytes that go (a download)",
         [] {
             const std::vector<std::uint8_t> passing = embeddedPicture();
             return Texture::fromImageBytes(passing);
         }},
        {"surface", [] { return Texture::fromSurface(halves()); }},
        {"solid", [] { return Texture::solid(16, 8, 0xFF00FF00); }},
        {"gradient", [&] { return radialGradientTexture(16, 8, stops, 8, 4, 8); }},
    };
    for (const Case& c : cases) {
        const TexturePtr texture = c.make();
        const std::vector<std::uint32_t> first = drawn(texture);
        EXPECT_TRUE(texture->base()->holdsPixels()) << c.name;
        EXPECT_EQ(drawn(texture), first) << c.name;
        EXPECT_EQ(texture->base()->pixels(), texture->base()->pixels()) << c.name << ": the same pixels";
    }
}
