// The home buttons: what Play, Shop and Stat open, send and sound, and the view of each appearance.
#include "game/Scene/Home/UcaHomeButton.h"

#include <gtest/gtest.h>

#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

using Ludora::LuUcAStateType;

class UcaHomeButtonTest : public test::HomeTest {};

TEST_F(UcaHomeButtonTest, EachButtonSendsItsClickLeavesAndOpensItsPage) {
    struct Case {
        const char* button;
        const char* click;
        bool selector, shop, stat;
    };
    // Exactly one flag is true in a row, so a tap that opened a second page as well would fail the
    // case.
    const Case cases[] = {
        {"Play", "event Ui/Click/Home>Home>Play", true, false, false},
        {"Shop", "event Ui/Click/Home>Home>Shop", false, true, false},
        {"Stat", "event Ui/Click/Home>Home>Stat", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new home scene is needed per case, because the tap of the previous one sent the button
        // row away.
        makeHome();
        launch();
        analytics->calls.clear();
        silence();
        auto& row = *home->ucaHomeButton;
        const std::map<std::string, std::shared_ptr<Vx::ButtonTextureTitle>> buttons = {
            {"Play", row.btPlay}, {"Shop", row.btShop}, {"Stat", row.btStat}};
        tap(*buttons.at(c.button));
        EXPECT_TRUE(playing("Bt_In_Mp3_Sfx"));
        // Stops the case before the first entry is read from an empty list. Just that first entry
        // is compared, since the opened page may send its own view after the click, as the mode
        // selector does.
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent()[0], c.click);
        frames(30);
        EXPECT_EQ(row.stateType(), LuUcAStateType::dissapeared);
        EXPECT_EQ(home->ucaModeSelector->stateType() == LuUcAStateType::appeared, c.selector);
        EXPECT_EQ(home->ucShop->stateType() == LuUcAStateType::appeared, c.shop);
        EXPECT_EQ(home->ucaStat->stateType() == LuUcAStateType::appeared, c.stat);
        // Only Play changes the page in front.
        EXPECT_EQ(home->lastScreen == home->ucaModeSelector, c.selector);
        // Shop and Stat open over the home page: the row has left, yet it is still recorded as the
        // last screen.
        EXPECT_EQ(home->lastScreen == home->ucaHomeButton, !c.selector);
        // An empty scene takes the place of home, so that the old one has ended before the next
        // case builds another.
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
}

TEST_F(UcaHomeButtonTest, PlayResendsTheAchievementsOnlyWhileSignedIn) {
    auto games = std::make_shared<fakes::PlayGames>();
    services::Providers::install(games);
    Vx::GameBackendService::Create("GooglePlay");
    // Pairs the achievement's name in the game with the id sent to the service, which is why the
    // expected call reads "unlock TH".
    Vx::GameBackendService::Init({}, {{"achievementTornadoHunter", "TH"}});
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        games->signedInFlag = signedIn;
        makeHome();
        // Item 52 is the Twister level (51 plus its index 1). Owning it is what makes the
        // achievement due when Play is tapped.
        profile().vecInventoryItemn->push_back({52, "Buyed", "Level"});
        launch();
        // The second round shows that the unlock is sent again on a later Play and not just once
        // per session.
        for (int play = 0; play < 2; ++play) {
            // Cleared before the return to the home buttons, so an unlock sent by that return, and
            // not by Play alone, would give a second entry and fail the check.
            games->calls.clear();
            // Takes the selector away and brings the home buttons back, since the first Play left
            // the row gone and a hidden button could not be tapped again.
            home->ucaModeSelector->Dissapears();
            home->appearsStep1();
            frames(30);
            tap(*home->ucaHomeButton->btPlay);
            EXPECT_EQ(games->calls, signedIn ? fakes::Calls{"unlock TH"} : fakes::Calls{});
        }
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
}

TEST_F(UcaHomeButtonTest, EveryAppearanceSendsTheHomeViewEvenWhenAlreadyIn) {
    launch();
    auto& row = *home->ucaHomeButton;
    analytics->calls.clear();
    // A different name is planted first; otherwise "Home" could simply be left over from the
    // launch.
    home->sceneContext().viewName = "Option";
    std::vector<std::string> events;
    // The listener keeps its own copy of the type, because the loop variable changes, and writes
    // to the shared list by reference.
    for (const char* type : {Ludora::LuUcAEvent::ON_APPEAR_START, Ludora::LuUcAEvent::ON_APPEAR_COMPLETE})
        row.addEventListener(type, [&events, type](runtime::Event&) { events.push_back(type); });
    row.Appears();
    EXPECT_EQ(sent(), std::vector<std::string>{"view Home>Home"});
    EXPECT_EQ(home->sceneContext().viewName, "Home");
    // The row is already in, so there is no start event, just the completion. It arrives inside
    // the call, as no frame is run in between.
    EXPECT_EQ(events, std::vector<std::string>{Ludora::LuUcAEvent::ON_APPEAR_COMPLETE});
}

}  // namespace
