// Where the panels and controls of the home screen stand against each other: the menu panels at
// one place, nothing drawn over the coin balance.
#include <gtest/gtest.h>

#include <SDL.h>

#include "game/Com/Ui/Uc/Com/PanelBase.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uca/Leaderboard/UcaLeaderboard.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Scene/Home/UcDailyGift.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Com/Ui/UiTestAssets.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

using uitest::intersect;

// Opens the home screen on an 800 by 450 stage and compares bounds and drawn pixels. The base
// fixture plays the title's launch, then a panel is opened, given time to slide in, and measured
// in stage coordinates. Bounds show where objects claim to be, and the rendered surface shows
// where the header really lands.
class HomeLayoutTest : public test::HomeTest {
  protected:
    // At 60 frames a second this is half a second, longer than the 0.3 s slides, so positions are
    // read at rest.
    static constexpr int kSlide = 30;

    display::Rectangle onStage(const display::DisplayObject& o) const { return o.getBounds(nullptr); }
    uitest::Surface screen() {
        return uitest::Surface(display::renderToSurface(Ludora::LuLudora::gpu()->stage(), 800, 450, 1));
    }
};

TEST_F(HomeLayoutTest, TheMenuPanelsStandAtOnePlaceSoThatSwitchingBetweenThemDoesNotJump) {
    launch();
    struct Case {
        const char* name;
        Ludora::LuUcA* panel;
        Vx::PanelBase* frame;
        Vx::ButtonTexture* close;
    };
    const Case cases[] = {
        {"options", home->ucOption.get(), &home->ucOption->panelBase(), &home->ucOption->btClose()},
        {"shop", home->ucShop.get(), &home->ucShop->panelBase(), &home->ucShop->closeButton()},
        {"statistics", home->ucaStat.get(), &home->ucaStat->panelBase(), &home->ucaStat->btClose()},
        {"leaderboard", home->ucaLeaderboard.get(), &home->ucaLeaderboard->panelBase(),
         &home->ucaLeaderboard->btClose()},
    };
    // Frame and close button together are centred, then moved 40 right.
    const double closeW = onStage(*cases[0].close).width;
    // The options panel's button stands for all four, so a panel of another size fails. With a
    // button 50 wide, frameX would be (800 - 576) / 2 + 40 = 152.
    const double frameX = (800 - (526 + closeW)) / 2 + 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.panel->Appears();
        frames(kSlide);
        const display::Rectangle frame = onStage(*c.frame), close = onStage(*c.close);
        EXPECT_DOUBLE_EQ(frame.x, frameX);
        EXPECT_DOUBLE_EQ(frame.y, 0);
        EXPECT_DOUBLE_EQ(close.x, frame.right());
        EXPECT_DOUBLE_EQ(close.y, 0);
        // The dark header begins on that column of the screen.
        const uitest::Surface shot = screen();
        // Two neighbouring pixels pin the drawn edge: header colour on this column, another colour
        // one column before it.
        const int left = static_cast<int>(frameX);
        EXPECT_EQ(uitest::rgb(shot.get(), left, 2), 0x333333u);
        EXPECT_NE(uitest::rgb(shot.get(), left - 1, 2), 0x333333u);
        // The panel must be gone before the next one opens, or both would be in the next shot.
        c.panel->Dissapears();
        frames(kSlide);
    }
}

TEST_F(HomeLayoutTest, TheOpenGiftLeavesTheWholeCoinBalanceInSight) {
    profile().current_NbCoins = 7070;
    launch();
    tap(*home->ucaHomeButton->ucDailyGift->btGift);
    frames(kSlide);
    tapAt(400, 225);  // the box opens; its close button comes with the burst
    frames(kSlide);
    const Vx::UcTpirseBig& balance = *home->_ucTpirseBig;
    const display::DisplayObject& close = *home->ucGift->closeButton();
    // The overlap check says something only if both objects are showing, so the test stops here
    // otherwise.
    ASSERT_TRUE(balance.visible());
    ASSERT_TRUE(close.visible());
    EXPECT_FALSE(intersect(onStage(close), onStage(balance)));
    // Keeps the button from passing the overlap check by leaving the stage at the right or the
    // top.
    EXPECT_LE(onStage(close).right(), 800);
    EXPECT_GE(onStage(close).y, 0);
}

}  // namespace
