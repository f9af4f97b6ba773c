/*
 * Drives the whole shop panel in a headless world: its layout, its tabs, and what happens as it
 * closes. Taps go through the stage, and the results are read from the pixels, the visible lists,
 * the trace, the sounds, the save file and the calls a fake game service recorded. Order matters
 * in the closing tests: the service is signed in after the shop has opened, and frames must run
 * before the save and the achievements can be seen.
 */
#include "game/Com/Ui/Uca/Shop/UcaShop.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/Extension/Uc/LuUcA.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/ListShopItemNormal.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "tests/game/Com/Ui/Uca/Shop/ShopFixture.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

namespace {

using Ludora::LuUcAStateType;
using test::ShopTest;
using Lines = std::vector<std::string>;

class ShopPanelTest : public ShopTest {
  protected:
    // Which of the five lists are visible, as a string of 0 and 1.
    std::string visibleLists() {
        // Position i stands for list i, so "01000" means that only the second list is showing.
        std::string v;
        for (int i = 0; i < Vx::UcaShop::kListCount; ++i)
            v += world->ucShop->listView(i).visible() ? '1' : '0';
        return v;
    }
    bool saved() { return std::filesystem::exists(Vx::Bll::SaveFilePath()); }
    // A signed-in game service whose achievement ids are the internal names.
    void signInGameService() {
        // Sets the platform and installs the fake provider before the service is created and
        // initialised. The recorded calls are cleared last, so setting up leaves none behind.
        onPlatform("AND");
        services::Providers::install(games);
        Vx::GameBackendService::Create("GooglePlay");
        Vx::GameBackendService::Init({}, {{"achievementShopping", "achievementShopping"}});
        games->signedInFlag = true;
        games->calls.clear();
    }
    // Keeps only the unlock calls but clears the whole record, so a second call reports only what
    // came later.
    Lines unlocks() {
        Lines sent;
        for (const auto& c : games->calls)
            if (c.rfind("unlock ", 0) == 0) sent.push_back(c);
        games->calls.clear();
        return sent;
    }
    Vx::UcShopItemNormal& attackRow(int id) {
        for (const auto& row : world->ucShop->listShopItemNormal(Vx::UcaShop::kAttack).rows())
            if (row->idShopItem() == id) return *row;
        throw std::runtime_error("no attack row");
    }

    std::shared_ptr<fakes::PlayGames> games = std::make_shared<fakes::PlayGames>();
};

// The frame begins at (800 - 578) / 2 + 40 = 151. Pixels are sampled just inside and just outside
// each edge, so a shift of a few pixels fails.
TEST_F(ShopPanelTest, RendersEachTabAt40RightOfCentreWithTheSelectedTabRed) {
    enterHome(700);
    auto& shop = openShop();
    // The frame and its close button (52 wide) are centred together, as every menu panel's.
    const int frameX = (800 - (526 + 52)) / 2 + 40;
    EXPECT_DOUBLE_EQ(shop.x(), frameX);
    EXPECT_DOUBLE_EQ(shop.y(), 0);
    const char* shots[] = {"ShopPlanes.png", "ShopAttack.png", "ShopDefense.png"};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        // The first tab is already selected when the shop opens, so it needs no tap.
        if (tab > 0) tap(*shop.tabBar().tab(static_cast<std::size_t>(tab)));
        frames(1);
        shoot(shots[tab]);
        uitest::Surface shot(display::renderToSurface(*world, 800, 450, 1));
        // Tabs of 110 × 48 right of the 56-wide icon, 4 below the header's top.
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(uitest::rgb(shot.get(), frameX + 56 + 110 * t + 4, 8), t == tab ? 0xF2001Fu : 0x999999u)
                << t;
        // The header 526 wide, and the first card 33 in from the frame, 8 under the header.
        for (int x : {frameX + 1, frameX + 523}) EXPECT_EQ(uitest::rgb(shot.get(), x, 2), 0x333333u) << x;
        for (int x : {frameX - 2, frameX + 528}) EXPECT_NE(uitest::rgb(shot.get(), x, 2), 0x333333u) << x;
        // The card runs from 33 to 33 + 460 = 493 in from the frame, so 34 and 491 lie on it, and
        // 30 and 495 beside it.
        for (int x : {frameX + 34, frameX + 491}) EXPECT_EQ(uitest::rgb(shot.get(), x, 66), 0x333333u) << x;
        for (int x : {frameX + 30, frameX + 495}) EXPECT_NE(uitest::rgb(shot.get(), x, 66), 0x333333u) << x;
    }
}

// Opening sends one view, while each tab sends only a click. The scene's view name changes with
// the tab, and the click already carries the new name.
TEST_F(ShopPanelTest, OpeningSendsTheViewAndTabsSwitchListsWithASoundAndAClick) {
    enterHome();
    auto& shop = openShop();
    EXPECT_EQ(takeLines("TrackView :: "), Lines{"[Info];[GAnaliticsWrapper];TrackView :: Home>ShopMain"});
    EXPECT_EQ(world->sceneContext().viewName, "ShopPlane");
    EXPECT_EQ(visibleLists(), "10000");
    silence();
    struct Case {
        int tab;
        const char* lists;
        const char* viewName;
        const char* click;
    };
    const Case cases[] = {
        {1, "01000", "ShopAttack", "Home>ShopAttack>AttackTab"},
        {2, "00100", "ShopDefense", "Home>ShopDefense>DefenseTab"},
        {0, "10000", "ShopPlane", "Home>ShopPlane>PlaneTab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        tap(*shop.tabBar().tab(static_cast<std::size_t>(c.tab)));
        EXPECT_EQ(soundsPlaying(), Lines{"Bt_In_Mp3_Sfx"});
        EXPECT_EQ(visibleLists(), c.lists);
        EXPECT_EQ(world->sceneContext().viewName, c.viewName);
        EXPECT_EQ(takeLines("TrackEventUi"),
                  Lines{std::string("[Info];[GAnaliticsWrapper];TrackEventUi :: Ui :: Click :: ") + c.click});
        EXPECT_TRUE(takeLines("TrackView").empty());
    }
}

// Setting the index in code moves the tab bar alone: the list and the view name stay on the
// planes.
TEST_F(ShopPanelTest, TheSelectedTabAndASelectionInCodeFireNothing) {
    enterHome();
    auto& shop = openShop();
    silence();
    harness->trace.clear();
    tap(*shop.tabBar().tab(0));
    shop.tabBar().setSelectedIndex(2);
    EXPECT_TRUE(soundsPlaying().empty());
    EXPECT_TRUE(takeLines("GAnaliticsWrapper").empty());
    EXPECT_EQ(visibleLists(), "10000");
    EXPECT_EQ(world->sceneContext().viewName, "ShopPlane");
}

// The view sent on opening is ShopMain even when another tab is showing, whereas the scene's view
// name keeps the tab that was left.
TEST_F(ShopPanelTest, ReopenedItShowsTheTabLeftSelectedAndSendsShopMainAgain) {
    enterHome();
    auto& shop = openShop();
    tap(*shop.tabBar().tab(2));
    tap(shop.closeButton());
    // More than the 18 frames of the slide, so the shop has fully gone.
    frames(20);
    EXPECT_EQ(shop.stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(world->sceneContext().viewName, "ShopDefense");  // not restored
    harness->trace.clear();
    openShop();
    EXPECT_EQ(takeLines("TrackView :: "), Lines{"[Info];[GAnaliticsWrapper];TrackView :: Home>ShopMain"});
    EXPECT_EQ(world->sceneContext().viewName, "ShopDefense");
    EXPECT_EQ(visibleLists(), "00100");
}

// The game over returns as soon as the close button is tapped, but saving and sending wait for the
// slide's end.
TEST_F(ShopPanelTest, OverTheGameOverItSavesAndSendsAchievementsOnlyWhenTheSlideHasEnded) {
    enterHome(100);
    auto& gameOver = *world->ucGameOver;
    gameOver.SetDiplayProperties();
    world->luUcaManagerOneOfAllVisible.doApparition(*world->ucShop);
    EXPECT_EQ(gameOver.stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(gameOver.visible());
    frames(20);
    auto& shop = *world->ucShop;
    tap(*shop.tabBar().tab(1));
    tap(attackRow(2).buttonMultiState());  // the machine gun: the shopping achievement now holds
    // Signed in only after the purchase, so an unlock found later comes from closing the shop.
    signInGameService();
    silence();
    tap(shop.closeButton());
    EXPECT_EQ(soundsPlaying(), Lines{"Bt_Out_Mp3_Sfx"});
    EXPECT_EQ(gameOver.stateType(), LuUcAStateType::appeared);  // back at once
    EXPECT_TRUE(gameOver.visible());
    EXPECT_EQ(shop.stateType(), LuUcAStateType::dissapears);
    // The slide takes 18 frames. Nothing may be saved or sent after 17, and the next frame must do
    // both.
    frames(17);
    EXPECT_FALSE(saved());
    EXPECT_TRUE(unlocks().empty());
    frames(1);  // 0.3 s
    EXPECT_EQ(shop.stateType(), LuUcAStateType::dissapeared);
    ASSERT_TRUE(saved());
    EXPECT_EQ(unlocks(), Lines{"unlock achievementShopping"});
    // Read back from the disk, not from the profile in memory: the gun is equipped, and 100 - 50 =
    // 50 coins are left.
    const auto stored = Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath());
    const Vx::InventoryItem* gun = Vx::HlpInvotory::GetOne(*stored.vecInventoryItemn, 2);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->inventoryItemState, "Equiped");
    EXPECT_EQ(stored.current_NbCoins, 50);
}

// Showing another panel through the manager hides the shop at once, without the slide whose end
// saves and sends.
TEST_F(ShopPanelTest, HiddenByAnotherPanelItNeitherSavesNorSendsAchievements) {
    enterHome(100);
    world->luUcaManagerOneOfAllVisible.doApparition(*world->ucShop);
    frames(20);
    signInGameService();
    world->luUcaManagerOneOfAllVisible.doApparition(*world->ucOption);
    EXPECT_EQ(world->ucShop->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(world->ucShop->luUcAOverlay()->visible());
    // Well past the 18 frames of a slide, so a delayed save would have shown up.
    frames(30);
    EXPECT_FALSE(saved());
    EXPECT_TRUE(unlocks().empty());
}

TEST_F(ShopPanelTest, AFailedSaveIsLoggedAndTheShopStillClosesAndSendsTheAchievements) {
    enterHome(100);
    auto& shop = openShop();
    tap(*shop.tabBar().tab(1));
    tap(attackRow(2).buttonMultiState());
    // A directory that is not empty now stands at the save path, so no file can be written there.
    std::filesystem::create_directories(Vx::Bll::SaveFilePath() + "/blocked");
    signInGameService();
    tap(shop.closeButton());
    frames(20);
    // Removed before the checks, so that a failing one does not leave the directory behind.
    std::filesystem::remove_all(Vx::Bll::SaveFilePath());
    EXPECT_EQ(shop.stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(takeLines("[Error];[UcaShop];SavPlayerdata_Local : ").size(), 1u);
    // The achievement goes out although the save before it failed.
    EXPECT_EQ(unlocks(), Lines{"unlock achievementShopping"});
}

}  // namespace
