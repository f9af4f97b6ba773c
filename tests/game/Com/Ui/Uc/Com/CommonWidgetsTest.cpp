/*
 * Checks three shared widgets: a panel that fills the game's height, a coin balance that follows
 * an event, and a title over a banner. The balance gets its number from a callback and reads it
 * again when the dispatcher sends OnCoinsValueChanged, so the tests change the number first and
 * dispatch second. Atlas pictures are looked up during construction, and a missing one throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/Uc/Com/PanelBase.h"
#include "game/Com/Ui/Uc/Com/UcTitleView.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "platform/display/Stage.h"
#include "tests/framework/Harness.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

using namespace Vx;

TEST(PanelBase, HeaderOnTopAndABodyDownToTheBottomOfTheGame) {
    struct Case {
        unsigned gameHeight;
        double bodyHeight;
    };
    // The body takes what the 56 high header leaves: 450 - 56 = 394 and 600 - 56 = 544.
    for (const Case& c : {Case{450, 394}, Case{600, 544}}) {
        SCOPED_TRACE(c.gameHeight);
        // The harness must exist before the panel, whose constructor is given no size and so
        // depends on the running game's height.
        test::Harness harness(1920, 1080, 800, c.gameHeight);
        PanelBase panel;
        EXPECT_DOUBLE_EQ(panel.header->width(), 526);
        EXPECT_DOUBLE_EQ(panel.header->height(), 56);
        EXPECT_DOUBLE_EQ(panel.body->y(), 56);
        EXPECT_DOUBLE_EQ(panel.body->width(), 526);
        EXPECT_DOUBLE_EQ(panel.body->height(), c.bodyHeight);
        EXPECT_DOUBLE_EQ(panel.height(), c.gameHeight);

        auto px = uitest::render(panel, 540, static_cast<int>(c.gameHeight), 0x000000);
        EXPECT_EQ(uitest::rgb(px.get(), 10, 10), CssColor::Black);
        EXPECT_TRUE(uitest::isNear(px.get(), 10, 100, 0x999999));  // white at 0.6 on black
        EXPECT_TRUE(uitest::isNear(px.get(), 10, static_cast<int>(c.gameHeight) - 1, 0x999999));
        EXPECT_EQ(uitest::rgb(px.get(), 530, 100), 0x000000u);
    }
}

TEST(UcTpirseBig, EveryBalanceFollowsTheCoinEventUntilDisposed) {
    uitest::registerFonts();
    runtime::EventDispatcher profile;
    double coins = 120;
    // Both callbacks refer to the same local coins, which must outlive the widgets; the event
    // itself carries no amount.
    auto home = std::make_shared<UcTpirseBig>(uitest::atlas("UiCom"), profile, [&] { return coins; });
    auto shop = std::make_shared<UcTpirseBig>(uitest::atlas("UiCom"), profile, [&] { return coins; });
    EXPECT_EQ(home->label().text(), "120");
    EXPECT_FALSE(home->touchable());

    coins = 470;
    profile.dispatchEventWith(UcTpirseBig::OnCoinsValueChanged);
    EXPECT_EQ(home->label().text(), "470");
    EXPECT_EQ(shop->label().text(), "470");

    // Disposal removes the listener at once, so the count drops to 1 and this label stays at 470
    // while the other goes on to 0.
    shop->dispose();
    EXPECT_EQ(profile.listenerCount(UcTpirseBig::OnCoinsValueChanged), 1u);
    coins = 0;
    profile.dispatchEventWith(UcTpirseBig::OnCoinsValueChanged);
    EXPECT_EQ(home->label().text(), "0");
    EXPECT_EQ(shop->label().text(), "470");
    home.reset();  // gone without a disposal: the event no longer reaches it
    coins = 5;
    profile.dispatchEventWith(UcTpirseBig::OnCoinsValueChanged);
    // Counted after a dispatch, so the test accepts a dead listener being dropped either at
    // destruction or during that dispatch.
    EXPECT_EQ(profile.listenerCount(UcTpirseBig::OnCoinsValueChanged), 0u);
}

TEST(UcTpirseBig, DrawsTheCountRightAlignedWithTheCoinBesideIt) {
    uitest::registerFonts();
    runtime::EventDispatcher profile;
    UcTpirseBig balance(uitest::atlas("UiCom"), profile, [] { return 1500; });
    auto* coin = balance.getChildAt(1);
    EXPECT_DOUBLE_EQ(coin->x(), 94);
    // The coin's middle is at half the widget's height of 50, whatever the picture's own height.
    EXPECT_DOUBLE_EQ(coin->y() + coin->height() / 2, 25);
    auto px = uitest::render(balance, 140, 50, 0x333333);
    EXPECT_GT(uitest::countNear(px.get(), {60, 0, 30, 50}, 0xFFFFFF, 30), 40);  // digits end at the right
    // The digits grow leftwards from the right edge, and four of them must not reach the first 8
    // columns.
    EXPECT_EQ(uitest::countNear(px.get(), {0, 0, 8, 50}, 0xFFFFFF, 30), 0);
    EXPECT_GT(uitest::countNear(px.get(), {94, 5, 40, 40}, 0xF8C820, 60), 200);  // the gold coin
}

TEST(UcTitleView, TitleOverAFaintBannerTwoHundredFiftySixWide) {
    uitest::registerFonts();
    UcTitleView title("Select your Level :", uitest::atlas("UiCom"));
    EXPECT_DOUBLE_EQ(title.width(), 256);
    EXPECT_DOUBLE_EQ(title.height(), 48);
    // Child 0 is drawn first, so the faint banner lies beneath the title.
    EXPECT_DOUBLE_EQ(title.getChildAt(0)->alpha(), 0.2);
    auto px = uitest::render(title, 270, 60, 0x5BB4F6);
    EXPECT_GT(uitest::countNear(px.get(), {40, 12, 176, 24}, 0xFFFFFF, 30), 80);
    EXPECT_EQ(uitest::countNear(px.get(), {258, 0, 12, 60}, 0x5BB4F6, 0), 12 * 60);  // nothing right of 256
}

TEST(UcTitleView, AnAtlasWithoutTheBannerIsAnError) {
    // A valid texture with a description that lists no pictures, so that the lookup is what fails.
    display::TextureAtlas empty(display::Texture::solid(2, 2, 0xFFFFFFFF), "<TextureAtlas/>");
    runtime::EventDispatcher profile;
    EXPECT_THROW(UcTitleView("x", empty), std::runtime_error);
    EXPECT_THROW(UcTpirseBig(empty, profile, [] { return 0; }), std::runtime_error);
}
