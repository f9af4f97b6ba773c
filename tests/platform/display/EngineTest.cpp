// The engine's GPU context dropped and made again, as a device loses it: the frame after draws
// what the frame before drew, from the same stage and root, every texture uploaded again.
#include "platform/display/Engine.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Fonts.h"
#include "platform/display/Gradient.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/MainQueue.h"
#include "tests/platform/display/Headless.h"

using namespace display;
using display::testing::SurfaceHost;

namespace {
constexpr int kW = 200, kH = 120;
// Painted over the host's surface before a frame, so that whatever shows afterwards is known to
// come from that frame or not.
constexpr std::uint32_t kMagenta = 0xFF00FF;

// A page of two colours, as a program embeds it, cut into two regions.
const std::vector<std::uint8_t>& embeddedPage() {
    // Encoded once, at the first call, and shared by later ones. The left half is opaque and the
    // right half translucent, so the atlas pictures exercise blending too.
    static const std::vector<std::uint8_t> bytes = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 230, 40, 20, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 20, 90, 230, 160));
        auto png = display::testing::encodePng(s);
        SDL_FreeSurface(s);
        return png;
    }();
    return bytes;
}

// Sets up an engine on a surface-backed host with a first context already made and started. The
// counters tell how often the engine asked for a root and how often it announced a context.
class ContextLoss : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::MainQueue::clear();
        auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf");
        ASSERT_TRUE(bytes);
        Fonts::registerOutlineFont("LossBold", std::make_shared<std::vector<std::uint8_t>>(*bytes));
        engine = std::make_unique<Engine>(native, Rectangle{0, 0, kW, kH}, [this] {
            ++roots;
            return scene();
        });
        // Attached before the first context is made, so that one is counted as well: one loss
        // later the count is 2.
        engine->addEventListener(events::ContextCreated, [this](runtime::Event&) { ++contexts; });
        engine->createContextNow();
        engine->start();
    }
    // The engine goes first, while the fonts used by its text are still registered. The queue is
    // emptied last, so no job left in it reaches the next test.
    void TearDown() override {
        engine.reset();
        Fonts::clear();
        runtime::MainQueue::clear();
    }

    // Pictures of an atlas, text, a gradient and a translucent quad on a coloured stage.
    std::shared_ptr<DisplayObject> scene() {
        auto root = std::make_shared<Sprite>();
        atlas = std::make_shared<TextureAtlas>(Texture::fromEmbeddedBytes(embeddedPage()), R"(<TextureAtlas>
            <SubTexture name="red" x="0" y="0" width="4" height="4"/>
            <SubTexture name="blue" x="4" y="0" width="4" height="4"/></TextureAtlas>)");
        const GradientStop stops[] = {{0xFFFF00, 0}, {0x00A000, 160}, {0x002060, 255, 0.5}};
        auto glow = std::make_shared<Image>(radialGradientTexture(80, 60, stops, 40, 30, 40));
        glow->setPosition(110, 50);
        root->addChild(glow);
        for (const char* name : {"red", "blue"}) {
            auto picture = std::make_shared<Image>(atlas->getTexture(name));
            picture->setScale(9);
            // The pictures start 20 apart but are 4 × 9 = 36 wide, so the translucent blue one
            // overlaps the red one and their drawing order shows in the pixels.
            picture->setPosition(name[0] == 'r' ? 10 : 30, 10);
            picture->setRotation(0.3);
            root->addChild(picture);
        }
        auto text = std::make_shared<TextField>(120, 36, "Lost 42", "LossBold", 22, 0xFFFFFF);
        text->setPosition(4, 70);
        root->addChild(text);
        auto veil = std::make_shared<Quad>(60, 40, 0x30C0FF);
        veil->setAlpha(0.4);
        veil->setPosition(90, 20);
        root->addChild(veil);
        engine->stage().setColor(0x402010);
        return root;
    }

    // Members are destroyed in reverse order, so native must stay declared before the host and the
    // engine that are built on it.
    runtime::NativeStage native{kW, kH};
    SurfaceHost host{native, kW, kH};
    std::unique_ptr<Engine> engine;
    std::shared_ptr<TextureAtlas> atlas;
    int roots = 0, contexts = 0;
};
}  // namespace

TEST_F(ContextLoss, TheFrameAfterTheDropDrawsThePixelsOfTheFrameBefore) {
    engine->advanceFrame(1.0 / 60);
    const std::vector<std::uint32_t> before = host.pixels();
    // Guards the comparison below: over 1000 of the 200 × 120 pixels must differ from the first
    // one, so two blank frames cannot pass as equal.
    ASSERT_GT(display::testing::differing(before, std::vector<std::uint32_t>(before.size(), before[0])),
              1000);
    const std::shared_ptr<TextureBase> page = atlas->texture()->base();
    // Once uploaded, the page has given up its pixels in memory, so after a loss they have to be
    // obtained again before they can be drawn.
    EXPECT_FALSE(page->holdsPixels());

    ASSERT_TRUE(engine->dropContext());
    EXPECT_EQ(host.resets, 1);
    EXPECT_FALSE(engine->contextReady());
    EXPECT_EQ(engine->backend(), nullptr);
    // Lost, frames go on and draw nothing.
    host.paint(kMagenta);
    engine->advanceFrame(1.0 / 60);
    // The host's pixels are laid out as RGBA, hence the shift and the full alpha byte. Anything
    // drawn without a context would have covered the magenta.
    EXPECT_EQ(host.pixels(), std::vector<std::uint32_t>(before.size(), (kMagenta << 8) | 0xFF));

    // The new context is made by a job waiting in the main queue, so nothing comes back until the
    // queue is drained.
    runtime::MainQueue::drain();
    EXPECT_TRUE(engine->contextReady());
    EXPECT_EQ(contexts, 2);
    // The scene function ran only for the first context. The second one takes over the same root,
    // which must not be added to the stage twice.
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(engine->stage().numChildren(), 1);
    ASSERT_NE(engine->backend(), nullptr);
    EXPECT_EQ(engine->backend()->sdlRenderer(), host.renderer);
    engine->advanceFrame(1.0 / 60);
    EXPECT_EQ(display::testing::differing(host.pixels(), before), 0);
    EXPECT_FALSE(page->holdsPixels());

    // And again: nothing of the first loss lingers.
    ASSERT_TRUE(engine->dropContext());
    // The surface is painted magenta after the new context is made, so a match with the first
    // picture can only come from the frame drawn next.
    runtime::MainQueue::drain();
    host.paint(kMagenta);
    engine->advanceFrame(1.0 / 60);
    EXPECT_EQ(host.resets, 2);
    EXPECT_EQ(display::testing::differing(host.pixels(), before), 0);
}

TEST(ContextLossRefused, NothingIsDroppedBeforeAContextOrFromABackEndOfTheCaller) {
    runtime::MainQueue::clear();
    runtime::NativeStage native(kW, kH);
    SurfaceHost host(native, kW, kH);
    {
        // This engine has never made a context, so there is none to drop.
        Engine early(native, {0, 0, kW, kH}, nullptr);
        EXPECT_FALSE(early.dropContext());
        // Here the caller handed in the back end, which the engine could not make again by itself.
        // The drop is refused and the context stays ready.
        Engine given(native, {0, 0, kW, kH}, nullptr, std::make_unique<NullBackend>(kW, kH));
        given.createContextNow();
        EXPECT_FALSE(given.dropContext());
        EXPECT_TRUE(given.contextReady());
    }
    EXPECT_EQ(host.resets, 0);
    runtime::MainQueue::clear();
}
