/*
 * Checks the translation of SDL keys into the game's codes and the default action of the Back key.
 */
#include "platform/runtime/Keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/runtime/NativeStage.h"

TEST(Keys, DesktopKeysMapToTheCodesTheGameReads) {
    struct Case {
        SDL_Keycode sdl;
        std::uint32_t code;
    };
    // Letters use the capital's code, so SDLK_a (97) gives 65; a key without a code gives 0.
    const Case cases[] = {{SDLK_LEFT, 37}, {SDLK_RIGHT, 39}, {SDLK_F1, 112}, {SDLK_F8, 119}, {SDLK_a, 65},
                          {SDLK_0, 48},    {SDLK_AC_BACK, 16777238},        {SDLK_MENU, 16777234},
                          {SDLK_AC_SEARCH, 16777247}, {SDLK_CAPSLOCK, 0}};
    for (const Case& c : cases) EXPECT_EQ(runtime::keys::fromSdl(c.sdl), c.code) << c.sdl;
}

TEST(NativeApplication, BackLeavesTheApplicationUnlessItsDefaultIsPrevented) {
    auto& app = runtime::NativeApplication::instance();
    app.resetForTests();
    app.deliverKey(runtime::keys::Back);
    EXPECT_TRUE(app.exitRequested());

    app.resetForTests();
    app.addEventListener(runtime::events::KeyDown, [](runtime::Event& e) { e.preventDefault(); });
    // False tells the caller that a listener prevented the default action.
    EXPECT_FALSE(app.deliverKey(runtime::keys::Back));
    EXPECT_FALSE(app.exitRequested());
    // Removes the preventing listener from the shared instance before other tests use it.
    app.resetForTests();
}
