// The language scene: the flag grid and what a flag does.
#include "game/Scene/_01InitScene/_01Langage.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "platform/display/RenderToImage.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

class LangageTest : public test::HomeTest {
  protected:
    // The caller shares ownership of the scene, so its buttons and final state stay readable after
    // another scene has replaced it.
    std::shared_ptr<Vx::_01Langage> enterLangage() {
        auto scene = std::make_shared<Vx::_01Langage>();
        Ludora::LuLudora::setScene(scene);
        return scene;
    }
};

TEST_F(LangageTest, EightFlagsThreeToARowInTheirOrder) {
    auto scene = enterLangage();
    const char* codes[] = {"en", "fr", "ru", "pt", "es", "ja", "zh", "ko"};
    const auto& buttons = scene->ucLangageSelect->buttons;
    // Stops here on another count, as the loop uses the same index for the eight codes.
    ASSERT_EQ(buttons.size(), 8u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(buttons[i]->langagetype(), codes[i]);
        // Each flag is compared with the first of its column and of its row. For the last one, i =
        // 7: 7 % 3 = 1 gives the x of button 1, and 3 * (7 / 3) = 6 gives the y of button 6.
        EXPECT_DOUBLE_EQ(buttons[i]->x(), buttons[i % 3]->x());        // the column
        EXPECT_DOUBLE_EQ(buttons[i]->y(), buttons[3 * (i / 3)]->y());  // the row
        // The first flag of a row has no left neighbour to compare with; likewise the first row
        // below has none above it.
        if (i % 3) {
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->x());
        }
        if (i >= 3) {
            EXPECT_GT(buttons[i]->y(), buttons[i - 3]->y());
        }
    }
    // Centred on the screen, inside it.
    const display::Rectangle grid = scene->ucLangageSelect->getBounds(nullptr);
    // 400 is the middle of the 800 wide screen; the vertical checks ask just that the grid fits.
    EXPECT_NEAR(grid.x + grid.width / 2, 400, 1);
    EXPECT_GT(grid.y, 0);
    EXPECT_LT(grid.bottom(), 450);
}

TEST_F(LangageTest, EveryFlagStoresItsCodeAndOpensTheHomeScreenAtOnce) {
    for (const char* code : {"en", "fr", "ru", "pt", "es", "ja", "zh", "ko"}) {
        SCOPED_TRACE(code);
        // Reset each time, so the code found afterwards must come from this tap and not from the
        // previous flag.
        profile().langage = "none";
        auto scene = enterLangage();
        analytics->calls.clear();
        // The tap replaces the scene while this loop is still running over its buttons; the local
        // pointer keeps them alive until the loop ends.
        for (const auto& b : scene->ucLangageSelect->buttons)
            if (b->langagetype() == code) tap(*b);
        EXPECT_EQ(*profile().langage, code);
        EXPECT_EQ(Vx::GlobalProperties::bll->globalisationService().requestedLanguage(), code);
        EXPECT_NE(dynamic_cast<Vx::HomeSc*>(Ludora::LuLudora::scene()), nullptr);
        EXPECT_EQ(scene->luSceneState(), Ludora::EnumLuSceneState::END);
        EXPECT_TRUE(sent().empty());
        // Saved when the home scene ends.
        EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
        // Home ends here and writes the profile, which makes the chosen code readable from the
        // file.
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
        EXPECT_EQ(*Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).langage, code);
        // Removed so the next flag again starts without a save file.
        std::filesystem::remove(Vx::Bll::SaveFilePath());
    }
}

TEST_F(LangageTest, RendersTheFlagsOnTheBlueSea) {
    auto scene = enterLangage();
    frames(1);
    // The surface belongs to the test and is freed at its end.
    SDL_Surface* shot = display::renderToSurface(*scene, 800, 450, 1);
    // The folder has to exist before the picture is written into it.
    std::filesystem::create_directories(VX_CONTACT_DIR);
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "LanguageScene.png");
    // The pixel holds red in its top byte and blue in its third: 0x2060C0FF would give red 0x20
    // and blue 0xC0. The corner at 10, 10 lies away from the centred flags.
    const std::uint32_t sea = display::pixelAt(shot, 10, 10);
    EXPECT_GT((sea >> 8) & 0xFF, (sea >> 24) & 0xFF);  // blue over red outside the band
    SDL_FreeSurface(shot);
}

}  // namespace
