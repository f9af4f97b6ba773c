// The level selector and its level buttons: owned and locked looks, purchases, the levels they open.
#include "game/Scene/Home/UcaModeSelector.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Com/Ui/UiTestAssets.h"
#include "tests/game/Scene/Home/HomeFixture.h"

namespace {

using Ludora::LuUcAStateType;
using Vx::UcBtLevelBuyable;

// What a level button shows: owned, or locked with the buy or the locked-buy button.
enum class Shown { Owned, Buy, LockedBuy };

// Reads the state from the display tree and checks its consistency on the way. Owned means the
// owned button is a child, and then the locked group must be hidden. When locked, exactly one of
// the two buying buttons must be visible. A contradiction is recorded as a failure, but a value is
// still returned.
Shown shownOf(const UcBtLevelBuyable& b) {
    const bool owned = b.contains(b.btOwned.get());
    EXPECT_NE(owned, b.lockedGroup->visible());
    if (owned) return Shown::Owned;
    EXPECT_NE(b.btBuy->visible(), b.btLockedBuy->visible());
    return b.btBuy->visible() ? Shown::Buy : Shown::LockedBuy;
}

using uitest::inside;
using uitest::intersect;

class UcaModeSelectorTest : public test::HomeTest {
  protected:
    // A rectangle of the object's frame, in the stage's.
    static display::Rectangle onStage(const display::DisplayObject& o, const display::Rectangle& r) {
        // Converts two opposite corners and subtracts them, so scaling by the parents is included:
        // a width of 100 under a scale of 0.75 gives 75. This holds for moved and scaled objects,
        // not for rotated ones.
        const display::Point a = o.localToGlobal({r.x, r.y}), b = o.localToGlobal({r.right(), r.bottom()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // The bounding box of the padlock's gold pixels within `area` of the screen.
    static display::Rectangle goldIn(const display::Rectangle& area) {
        // Drawn at 800 by 450 with scale 1, so one pixel is one stage unit and the result can be
        // compared directly with bounds.
        uitest::Surface shot(display::renderToSurface(Ludora::LuLudora::gpu()->stage(), 800, 450, 1));
        // The limits start inside out, so the first matching pixel sets all four. If x1 is still
        // -1 after the scan, no gold was found and an empty rectangle is returned.
        int x0 = 800, y0 = 450, x1 = -1, y1 = -1;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
                if (uitest::isNear(shot.get(), x, y, 0xFFC933, 30) ||
                    uitest::isNear(shot.get(), x, y, 0xE09A1A, 30)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        // Both end pixels belong to the box, hence the added 1: gold from x 10 to x 12 is 3 wide.
        return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
    }
    // The selector shown after Play, with `coins` in the balance.
    void openSelector(double coins) {
        // A blank profile removes levels bought by an earlier case. The coins are written straight
        // into it before the scene is made, not through AddCoins.
        profile() = Vx::Player::createEmptyPlayerSavData();
        profile().current_NbCoins = coins;
        makeHome();
        launch();
        tap(*home->ucaHomeButton->btPlay);
        frames(30);
        // The launch and the Play tap have filled the log and made sounds; clearing both leaves
        // the tests with what they cause themselves.
        analytics->calls.clear();
        silence();
    }
    // The reference belongs to the current home scene, so it must be fetched again after
    // openSelector builds a new one.
    UcBtLevelBuyable& level(int i) { return *home->ucaModeSelector->levelButtons[i]; }
    std::vector<Shown> shown() { return {shownOf(level(0)), shownOf(level(1)), shownOf(level(2))}; }
    bool inventoryHas(int id) { return Vx::HlpInvotory::GetOne(*profile().vecInventoryItemn, id) != nullptr; }
};

TEST_F(UcaModeSelectorTest, AppearingSendsTheSelectorViewAndHidesTheTitle) {
    launch();
    analytics->calls.clear();
    tap(*home->ucaHomeButton->btPlay);
    // The click comes before the view it leads to, and both are sent at the tap, before any frame
    // runs.
    EXPECT_EQ(sent(), (std::vector<std::string>{"event Ui/Click/Home>Home>Play", "view Home>ModeSelector"}));
    EXPECT_EQ(home->sceneContext().viewName, "ModeSelector");
    frames(30);
    EXPECT_FALSE(home->armatureTitle->display()->visible());
    EXPECT_DOUBLE_EQ(home->ucaModeSelector->x(), 0);
}

TEST_F(UcaModeSelectorTest, TheBalanceDecidesWhichLockedLevelsCanBeBought) {
    using S = Shown;
    struct Case {
        double coins;
        std::vector<Shown> shown;
    };
    // The balances sit on either side of the prices 350 and 1500. At 349 Twister is refused and at
    // 350 it can be bought, so a balance equal to the price is enough.
    const Case cases[] = {
        {0, {S::Owned, S::LockedBuy, S::LockedBuy}}, {349, {S::Owned, S::LockedBuy, S::LockedBuy}},
        {350, {S::Owned, S::Buy, S::LockedBuy}},     {1499, {S::Owned, S::Buy, S::LockedBuy}},
        {1500, {S::Owned, S::Buy, S::Buy}},          {5000, {S::Owned, S::Buy, S::Buy}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        openSelector(c.coins);
        EXPECT_EQ(shown(), c.shown);
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    }
    // The prices and captions come from the shop's level rows.
    EXPECT_EQ(level(1).priceTag->textField->text(), "350");
    // The last scene has already been replaced here, but the test's own pointer to home keeps its
    // buttons readable.
    EXPECT_EQ(level(2).priceTag->textField->text(), "1500");
}

TEST_F(UcaModeSelectorTest, OnALockedCardTheLockThePriceAndTheButtonsLieApartInsideTheWindow) {
    openSelector(420);  // Twister can be bought, Space not
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        UcBtLevelBuyable& b = level(i);
        // The shop's price tag, dark grey at 0.75 on the light box.
        EXPECT_EQ(b.priceTag->textField->color(), 0x333333u);
        EXPECT_DOUBLE_EQ(b.priceTag->scaleX(), 0.75);
        const display::Rectangle window = onStage(b, UcBtLevelBuyable::kInnerFrame);
        const display::Rectangle box = b.priceBox->getBounds(nullptr), tag = b.priceTag->getBounds(nullptr);
        // Both buttons are measured on each card, including the hidden one, because a change of
        // balance can swap them at any time.
        for (const display::DisplayObject* button : {b.btBuy.get(), b.btLockedBuy.get()}) {
            const display::Rectangle r = button->getBounds(nullptr);
            EXPECT_FALSE(intersect(r, tag));
            EXPECT_TRUE(inside(r, box));
        }
        EXPECT_TRUE(inside(tag, box));
        EXPECT_TRUE(inside(box, window));
        // The padlock, as the picture draws it, is whole and clear of the price box.
        b.priceBox->setVisible(false);
        // The price box is hidden while the picture is taken. If it covered part of the padlock,
        // the gold found would shrink to the uncovered part and the overlap check below could pass
        // wrongly. The box itself was measured earlier, so hiding it does not affect that
        // rectangle.
        const display::Rectangle lock = goldIn(b.btLocked->imBack->getBounds(nullptr));
        b.priceBox->setVisible(true);
        // An area of 900 is about 30 by 30 pixels. It also rejects the empty rectangle returned
        // when no gold is found.
        EXPECT_GT(lock.width * lock.height, 900);
        EXPECT_TRUE(inside(lock, window));
        EXPECT_FALSE(intersect(lock, box));
    }
    // Writes a picture of the selector to look at; no expectation reads it.
    uitest::Surface shot(display::renderToSurface(Ludora::LuLudora::gpu()->stage(), 800, 450, 1));
    display::savePng(shot.get(), std::filesystem::path(VX_CONTACT_DIR) / "LevelSelectorLocked.png");
}

TEST_F(UcaModeSelectorTest, BuyingALevelPaysForItAndShowsItOwnedAtOnce) {
    struct Case {
        double coins;
        int buy;  // the level bought
        double left;
        std::vector<Shown> after;
        std::string balance;
    };
    using S = Shown;
    // With 1600 coins, Twister leaves 1600 - 350 = 1250, which is under Space's 1500. Space leaves
    // 1600 - 1500 = 100, which is under Twister's 350.
    const Case cases[] = {
        {350, 1, 0, {S::Owned, S::Owned, S::LockedBuy}, "0"},
        // Enough for either level, not for both: buying one locks the other in the same moment.
        {1600, 1, 1250, {S::Owned, S::Owned, S::LockedBuy}, "1250"},
        {1600, 2, 100, {S::Owned, S::LockedBuy, S::Owned}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        openSelector(c.coins);
        // The level buttons refresh on the balance's event, before the purchase is stored.
        std::vector<std::vector<Shown>> seenAtTheEvent;
        auto& coinEvents = Vx::GlobalProperties::player->objEvtDispatcher;
        // Records what the three cards show at the moment the balance event is sent, which cannot
        // be seen once the tap has returned.
        const auto listener = coinEvents.addEventListener(
            "OnCoinsValueChanged", [&](runtime::Event&) { seenAtTheEvent.push_back(shown()); });
        const char* names[] = {"Fulmix", "Twister", "Space"};
        tap(*level(c.buy).btBuy);
        EXPECT_EQ(profile().current_NbCoins, c.left);
        EXPECT_EQ(shown(), c.after);
        // Level items are numbered from 51 by index, so Twister is 52 and Space 53.
        EXPECT_TRUE(inventoryHas(51 + c.buy));
        const Vx::InventoryItem& item = profile().vecInventoryItemn->back();
        EXPECT_EQ(item.inventoryItemState, "Buyed");
        EXPECT_EQ(item.shopItemType, "Level");
        EXPECT_EQ(home->_ucTpirseBig->label().text(), c.balance);
        EXPECT_EQ(sent(), std::vector<std::string>{"event Ui/Click/Home>ModeSelector>Buy_" +
                                                   std::string(names[c.buy])});
        EXPECT_TRUE(playing("Bt_Buy_Mp3_Sfx"));
        // The listener refers to a vector local to this iteration, while the player outlives it.
        // Left registered, it would write to a destroyed vector at the next change of coins.
        coinEvents.removeEventListener("OnCoinsValueChanged", listener);
        ASSERT_EQ(seenAtTheEvent.size(), 1u);
        // At the event the level is paid for but not yet stored, so the owned look checked above
        // has to come from a further refresh after the purchase is stored.
        EXPECT_NE(seenAtTheEvent[0][c.buy], Shown::Owned);
        // Not saved here: the next save carries it.
        EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
        // Replacing the scene ends home, and that end writes the save file read back next.
        Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
        EXPECT_TRUE(Vx::HlpInvotory::GetOne(
            *Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).vecInventoryItemn, 51 + c.buy));
        // The next case expects no file before its scene ends, so this one must not stay behind.
        std::filesystem::remove(Vx::Bll::SaveFilePath());
    }
}

TEST_F(UcaModeSelectorTest, CoinsEarnedElsewhereUnlockTheBuyButtonWithoutReopening) {
    openSelector(100);
    EXPECT_EQ(shownOf(level(1)), Shown::LockedBuy);
    // 100 + 250 gives 350, exactly Twister's price.
    Vx::GlobalProperties::player->AddCoins(250);
    EXPECT_EQ(shownOf(level(1)), Shown::Buy);
    Vx::GlobalProperties::player->AddCoins(-100, false);  // without the event nothing is redrawn
    // The balance is now 250, below the price, and Buy still shows: the card follows the event and
    // not the stored number. Code that changes coins silently leaves the cards out of date.
    EXPECT_EQ(shownOf(level(1)), Shown::Buy);
}

TEST_F(UcaModeSelectorTest, ALockedLevelOnlyRefuses) {
    openSelector(0);
    // The padlock and the greyed buying button are separate targets that must answer alike: one
    // click event, the refusal sound, no payment and no change of scene.
    for (display::DisplayObject* button :
         std::vector<display::DisplayObject*>{level(1).btLocked.get(), level(1).btLockedBuy.get()}) {
        analytics->calls.clear();
        silence();
        tap(*button);
        EXPECT_EQ(sent(), std::vector<std::string>{"event Ui/Click/Home>ModeSelector>Locked_Twister"});
        EXPECT_TRUE(playing("Bt_Lock_Mp3_Sfx"));
        EXPECT_EQ(Ludora::LuLudora::scene(), home.get());
        EXPECT_EQ(profile().current_NbCoins, 0);
    }
}

TEST_F(UcaModeSelectorTest, AnOwnedLevelStartsItsSurvivalGameAndTheHomeSceneEndsSaved) {
    struct Case {
        int level;
        const char* name;
    };
    for (const Case& c : {Case{0, "Fulmix"}, Case{1, "Twister"}, Case{2, "Space"}}) {
        SCOPED_TRACE(c.name);
        openSelector(0);
        // The items are added behind the buttons' backs, after the cards were built, so the cards
        // still look locked until a coin event reaches them.
        profile().vecInventoryItemn->push_back({52, "Buyed", "Level"});
        profile().vecInventoryItemn->push_back({53, "Buyed", "Level"});
        Vx::GlobalProperties::player->AddCoins(0);  // the buttons refresh
        // A second owner keeps the home scene alive, so its final state can be read after the game
        // has replaced it.
        auto kept = home;
        tap(*level(c.level).btOwned);
        // The tap itself switches the scene, with no frame needed. The cast gives null for another
        // scene type, and the check below then stops the test before the pointer is used.
        auto* game = dynamic_cast<Vx::SurvivalSc*>(Ludora::LuLudora::scene());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->sceneContext().gamePartyContext->level, c.name);
        EXPECT_EQ(Vx::GlobalProperties::currentBaseGameSc, game);
        EXPECT_EQ(game->backgroudType, "Survival_" + std::string(c.name));
        EXPECT_EQ(kept->luSceneState(), Ludora::EnumLuSceneState::END);
        // Read from the file, not from memory, so the level's name must have been set before the
        // ending home scene saved.
        EXPECT_EQ(*Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).lastPlayedFullNameLevel,
                  "Survival_" + std::string(c.name));
        // Copied once because both ends of the search must belong to the same vector. The event is
        // searched for, as the new scene may have sent entries of its own.
        const auto s = sent();
        EXPECT_NE(
            std::find(s.begin(), s.end(), "event Ui/Click/Home>ModeSelector>Play_" + std::string(c.name)),
            s.end());
    }
}

TEST_F(UcaModeSelectorTest, BackBringsTheHomeButtonsAgainWithoutAClick) {
    openSelector(0);
    tap(*home->ucaModeSelector->btBack);
    EXPECT_EQ(sent(), std::vector<std::string>{"view Home>Home"});  // the home buttons' view, no click
    EXPECT_TRUE(playing("Bt_Out_Mp3_Sfx"));
    frames(30);
    EXPECT_EQ(home->ucaModeSelector->stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(home->ucaHomeButton->stateType(), LuUcAStateType::appeared);
    // Going back also resets the page in front, which Play had set to the selector.
    EXPECT_EQ(home->lastScreen, home->ucaHomeButton);
    EXPECT_TRUE(home->armatureTitle->display()->visible());
}

TEST_F(UcaModeSelectorTest, ALevelButtonStopsFollowingTheBalanceOnceDisposed) {
    openSelector(0);
    auto& events = Vx::GlobalProperties::player->objEvtDispatcher;
    // The dispatcher belongs to the player, which outlives the scene. A card that stayed
    // registered would be called after its disposal.
    const std::size_t before = events.listenerCount("OnCoinsValueChanged");
    Ludora::LuLudora::setScene(std::make_shared<Ludora::LuScene>());
    // The three level buttons, the coin balance and the panels' rows all let go.
    EXPECT_GE(before, 4u);
    EXPECT_EQ(events.listenerCount("OnCoinsValueChanged"), 0u);
}

}  // namespace
