// The option ribbon: the outside pages where the platform has the services, the options panel.
#include "game/Scene/Home/UcaButtonOption.h"

#include <gtest/gtest.h>

#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Global/GlobalConf.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

using Ludora::LuUcAStateType;

class UcaButtonOptionTest : public test::HomeTest {};

// The scene is launched once and the six cases run against the same ribbon, so each case has to
// reset the platform flags and the call logs itself. That works because these taps leave the
// ribbon in place.
TEST_F(UcaButtonOptionTest, TheOutsideButtonsSendTheirClickAndOpenAPageOnlyWhereSupported) {
    const std::string twitter = "twitter " + std::string(Vx::GlobalConf::TWITTER_PAGE_NAME);
    const std::string facebook = "facebook " + std::string(Vx::GlobalConf::FB_QUILLON_PAGE_ID);
    struct Case {
        bool supported;
        const char* button;
        const char* click;
        std::vector<std::string> social, rating;
    };
    // The three buttons appear once with the services supported and once without. The click text
    // is the same in both halves; what changes is the page call, which is empty when unsupported.
    const Case cases[] = {
        {true, "Twitter", "event Ui/Click/Home>Home>TwitterPage", {twitter}, {}},
        {true, "Facebook", "event Ui/Click/Home>Home>FacebookPage", {facebook}, {}},
        {true, "Rate", "event Ui/Click/Home>Home>RatePage", {}, {"rating page"}},
        {false, "Twitter", "event Ui/Click/Home>Home>TwitterPage", {}, {}},
        {false, "Facebook", "event Ui/Click/Home>Home>FacebookPage", {}, {}},
        {false, "Rate", "event Ui/Click/Home>Home>RatePage", {}, {}},
    };
    launch();
    auto& ribbon = *home->ucaButtonOption;
    const std::map<std::string, std::shared_ptr<Vx::ButtonTexture>> buttons = {
        {"Twitter", ribbon.btTwitter}, {"Facebook", ribbon.btFacebook}, {"Rate", ribbon.btRate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.supported ? " supported" : " desktop"));
        // One flag value goes to both fakes. A page opened by the previous case would still be in
        // the logs without the clearing that follows.
        social->supportedFlag = rate->supportedFlag = c.supported;
        social->calls.clear();
        rate->calls.clear();
        analytics->calls.clear();
        silence();
        tap(*buttons.at(c.button));
        EXPECT_EQ(sent(), std::vector<std::string>{c.click});
        EXPECT_EQ(social->calls, c.social);
        EXPECT_EQ(rate->calls, c.rating);
        // An outside page is no change of screen within the game: no entry sound plays and the
        // ribbon stays appeared, so the next case can tap again.
        EXPECT_FALSE(playing("Bt_In_Mp3_Sfx"));
        EXPECT_EQ(ribbon.stateType(), LuUcAStateType::appeared);
    }
}

TEST_F(UcaButtonOptionTest, OptionOpensThePanelAndTheRibbonComesBackWhenItCloses) {
    launch();
    auto& ribbon = *home->ucaButtonOption;
    analytics->calls.clear();
    silence();
    tap(*ribbon.btOption);
    // The click, then the panel's own view.
    EXPECT_EQ(sent(), (std::vector<std::string>{"event Ui/Click/Home>Home>Option", "view Home>Option"}));
    EXPECT_TRUE(playing("Bt_In_Mp3_Sfx"));
    // Thirty frames are half a second, enough for the ribbon to leave and the panel to finish
    // coming in.
    frames(30);
    EXPECT_EQ(ribbon.stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(home->ucOption->stateType(), LuUcAStateType::appeared);
    // Nothing here calls the ribbon: closing the panel has to bring it back by itself.
    home->ucOption->Dissapears();
    frames(30);
    EXPECT_EQ(ribbon.stateType(), LuUcAStateType::appeared);
}

TEST_F(UcaButtonOptionTest, ShownTheStripLiesAlongTheBottomItsButtonsAtBothEnds) {
    launch();
    auto& ribbon = *home->ucaButtonOption;
    // Bounds taken with a null target are compared with stage coordinates, where the screen is 800
    // by 450.
    const display::Rectangle twitter = ribbon.btTwitter->getBounds(nullptr);
    const display::Rectangle option = ribbon.btOption->getBounds(nullptr);
    EXPECT_NEAR(twitter.width, 54, 1);  // 72 at 0.75
    EXPECT_LT(twitter.x, 20);
    EXPECT_GT(option.right(), 780);
    EXPECT_LE(option.right(), 800);
    EXPECT_GT(option.bottom(), 450);  // its lowest part stays below the edge
    EXPECT_LT(option.y, 410);
    // The strip reports the whole stage width, not the span of its buttons.
    EXPECT_DOUBLE_EQ(ribbon.width(), 800);
}

}  // namespace
