// The bonus and plane rows: their state button by ownership and balance, and their taps.
#include <gtest/gtest.h>

#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Shop/ListPlane.h"
#include "game/Com/Ui/Uca/Shop/ListShopItemNormal.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "tests/game/Com/Ui/Uca/Shop/ShopFixture.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

namespace {

using Lines = std::vector<std::string>;
using Vx::ShopButtonIndex;

// Taps go through the stage to the state button of a row, and each result is read back from the
// row, the inventory, the sounds and the trace.
class ShopRowsTest : public test::ShopTest {
  protected:
    // Finds a row by shop id and not by position, in either kind of list. It throws when there is
    // none, so a wrong id fails the test instead of dereferencing nothing. The reference is good
    // only as long as the list keeps the row.
    template <class List>
    static auto& rowOf(List& list, int id) {
        for (const auto& row : list.rows())
            if (row->idShopItem() == id) return *row;
        throw std::runtime_error("no row " + std::to_string(id));
    }
    Vx::UcShopItemNormal& bonusRow(int list, int id) {
        return rowOf(world->ucShop->listShopItemNormal(list), id);
    }
    Vx::UcShopItemPlane& planeRow(int id) { return rowOf(world->ucShop->listPlane(), id); }
    // The state a row shows: its index, and only that button visible.
    static int shown(Vx::UcShopItemStateBase& row) {
        auto& button = row.buttonMultiState();
        // Child i of the button belongs to state i, so exactly the child whose index equals the
        // state may be visible.
        for (std::size_t i = 0; i < button.numChildren(); ++i)
            EXPECT_EQ(button.getChildAt(i)->visible(), static_cast<int>(i) == button.state()) << i;
        return button.state();
    }
    // Takes the lines out of the trace as well, so that the next call returns only events sent
    // after this one.
    Lines shopEvents() { return takeLines("TrackEventInventoryShop"); }
    // Builds the whole log line, so that the comparison is exact and not a search for a part.
    static std::string event(const std::string& what) {
        return "[Info];[GAnaliticsWrapper];TrackEventInventoryShop :: Shop :: " + what;
    }
    // Counts from the moment of the call. Call it once in a test: each call adds another listener,
    // and a second one would count every event twice.
    void countCoinEvents() {
        Vx::GlobalProperties::player->objEvtDispatcher.addEventListener(
            Vx::PlayerEventType::OnCoinsValueChanged, [this](runtime::Event&) { ++coinEvents; }, alive);
    }
    // Opens the shop, taps the tab, then stops the sounds and empties the trace, since opening and
    // switching leave both behind. What a test reads afterwards comes from its own taps.
    void openTab(int tab) {
        openShop();
        tap(*world->ucShop->tabBar().tab(static_cast<std::size_t>(tab)));
        silence();
        harness->trace.clear();
    }

    int coinEvents = 0;
    // Handed over together with the listener, which writes to coinEvents. As a member it lasts
    // beyond the helper that registers it.
    std::shared_ptr<char> alive = std::make_shared<char>();
};

// Builds a new list for each case after the profile is set, so it checks the state a row takes
// when it is made, without any event.
TEST_F(ShopRowsTest, TheStateButtonFollowsOwnershipAndBalance) {
    struct Case {
        const char* name;
        const char* kind;
        int id;
        const char* owned;  // the inventory entry's state; null: none
        double coins;
        int shown;
    };
    // The price itself is enough: item 3 costs 150, so 149 coins lock it and 150 offer it.
    // Ownership comes before the balance, so an owned item shows Equip with no coins, and an entry
    // in an unknown state is locked even with 1000.
    const Case cases[] = {
        {"a new profile's shield", "Defense", 1, "Equiped", 0, ShopButtonIndex::Equiped},
        {"a free item not owned", "Defense", 1, nullptr, 0, ShopButtonIndex::Buy},
        {"one coin short", "Defense", 3, nullptr, 149, ShopButtonIndex::Locked},
        {"exactly the price", "Defense", 3, nullptr, 150, ShopButtonIndex::Buy},
        {"owned, not equipped", "Defense", 3, "Buyed", 0, ShopButtonIndex::Equip},
        {"owned and equipped", "Attack", 2, "Equiped", 0, ShopButtonIndex::Equiped},
        {"a power-up", "PowerUp", 60, nullptr, 349, ShopButtonIndex::Locked},
        {"an entry in an unknown state", "Defense", 3, "Lost", 1000, ShopButtonIndex::Locked},
        {"the free plane not owned", "Plane", 23, nullptr, 0, ShopButtonIndex::Buy},
        {"a plane one coin short", "Plane", 24, nullptr, 99, ShopButtonIndex::Locked},
        {"a plane at its price", "Plane", 24, nullptr, 100, ShopButtonIndex::Buy},
        {"a plane owned", "Plane", 24, "Buyed", 0, ShopButtonIndex::Equip},
        {"the equipped plane", "Plane", 23, "Equiped", 0, ShopButtonIndex::Equiped},
    };
    enterHome();
    const Vx::DicoDataSet* data = &Vx::GlobalProperties::bll->dicoDataSet();
    Ludora::IPackAssets* asset = world->assetGame.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new profile, so nothing carries over from the one before.
        profile() = Vx::Player::createEmptyPlayerSavData();
        profile().current_NbCoins = c.coins;
        // A new profile already has entries of its own. Removing this id first leaves no entry
        // when `owned` is null, and exactly one when it is set.
        std::erase_if(inventory(), [&](const Vx::InventoryItem& i) { return i.idShopItem == c.id; });
        if (c.owned) inventory().push_back({c.id, c.owned, c.kind});
        // Generic because the two list types have different rows. The list is taken by value as a
        // shared pointer, which keeps it alive while its row is read.
        auto check = [&](auto list) { EXPECT_EQ(shown(rowOf(*list, c.id)), c.shown); };
        if (std::string(c.kind) == "Plane")
            check(std::make_shared<Vx::ListPlane>(526, 394, data, asset));
        else
            check(std::make_shared<Vx::ListShopItemNormal>(526, 394, data, asset, c.kind));
    }
}

// Works out the expected state of each row from its price in the data set, so it holds for the
// whole catalogue and not only for chosen ids.
TEST_F(ShopRowsTest, ANewProfileShowsTheShieldEquippedAndEveryOtherBonusItemByTheBalance) {
    auto& shop = enterHome(400);
    const auto& catalogue = Vx::GlobalProperties::bll->dicoDataSet().dicoConfConfigShop;
    int rows = 0;
    for (int list : {Vx::UcaShop::kAttack, Vx::UcaShop::kDefense, Vx::UcaShop::kPowerUp}) {
        for (const auto& row : shop.listShopItemNormal(list).rows()) {
            const int price = catalogue.at(std::int64_t{row->idShopItem()}).price;
            const int expected = row->idShopItem() == 1 ? ShopButtonIndex::Equiped
                                 : price <= 400         ? ShopButtonIndex::Buy
                                                        : ShopButtonIndex::Locked;
            EXPECT_EQ(shown(*row), expected) << row->idShopItem();
            ++rows;
        }
    }
    // Three lists of five rows. Without this count, empty lists would pass the loop unnoticed.
    EXPECT_EQ(rows, 15);
}

// Separates the balance from its event. With `false`, AddCoins raises the balance to 150 silently,
// and the firewall stays locked even when the shop opens. Adding 0 changes no coins but raises the
// event, and only then does the row offer the item.
TEST_F(ShopRowsTest, RowsFollowTheCoinEventNotTheBalanceAndStopListeningWhenDisposed) {
    enterHome(0);
    auto& firewall = bonusRow(Vx::UcaShop::kDefense, 3);
    Vx::GlobalProperties::player->AddCoins(150, false);  // coins picked up in a game
    openShop();
    EXPECT_EQ(shown(firewall), ShopButtonIndex::Locked);
    Vx::GlobalProperties::player->AddCoins(0);
    EXPECT_EQ(shown(firewall), ShopButtonIndex::Buy);
    // Position 1 in the defence list is item 3, the same firewall. The copied shared pointer keeps
    // the row alive, so it can still be read after dispose().
    auto row = world->ucShop->listShopItemNormal(Vx::UcaShop::kDefense).rows()[1];
    row->dispose();
    Vx::GlobalProperties::player->SubStractCoins(150);
    // The balance is back to 0 and the event was raised, but the disposed row no longer hears it
    // and keeps its last state.
    EXPECT_EQ(shown(*row), ShopButtonIndex::Buy);
}

// Three taps on one button take the item through bought and equipped, unequipped, and equipped
// again. Each step starts where the last one ended, so their order matters.
TEST_F(ShopRowsTest, ABonusItemIsBoughtEquippedAtOnceThenUnequippedAndEquippedAgain) {
    enterHome(200);
    openTab(Vx::UcaShop::kDefense);
    countCoinEvents();
    auto& firewall = bonusRow(Vx::UcaShop::kDefense, 3);
    struct Step {
        int shown;
        const char* state;
        const char* sound;
        const char* event;
        int coinEvents;
    };
    // The coin events are a running total: only the purchase raises one, so it stays at 1 while
    // the item is switched off and on.
    const Step steps[] = {
        {ShopButtonIndex::Equiped, "Equiped", "Bt_Buy_Mp3_Sfx", "Buy :: Defense>Firewall", 1},
        {ShopButtonIndex::Equip, "Buyed", "Bt_In_Mp3_Sfx", "UnEquip :: Defense>Firewall", 1},
        {ShopButtonIndex::Equiped, "Equiped", "Bt_In_Mp3_Sfx", "Equip :: Defense>Firewall", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        tap(firewall.buttonMultiState());
        EXPECT_EQ(shown(firewall), s.shown);
        // Stops here if the purchase left no entry, since the lines below dereference it.
        ASSERT_NE(owned(3), nullptr);
        EXPECT_EQ(owned(3)->inventoryItemState, s.state);
        EXPECT_EQ(owned(3)->shopItemType, "Defense");
        // 200 - 150 = 50 after the first tap, and the two later taps cost nothing.
        EXPECT_EQ(profile().current_NbCoins, 50);
        EXPECT_EQ(soundsPlaying(), Lines{s.sound});
        EXPECT_EQ(shopEvents(), Lines{event(s.event)});
        EXPECT_EQ(coinEvents, s.coinEvents);
    }
    // Unequipping and equipping change the state of the one entry and do not add a second.
    EXPECT_EQ(
        std::count_if(inventory().begin(), inventory().end(), [](auto& i) { return i.idShopItem == 3; }), 1);
}

// Two taps with no coins: one on an item for 150, which is refused, and one on the free shield,
// which is bought.
TEST_F(ShopRowsTest, ALockedTapChangesNothingAndAFreeItemStillRaisesTheCoinEvent) {
    profile() = Vx::Player::createEmptyPlayerSavData();
    // Must come before enterHome, which builds the world and its rows. It sets only the coins of
    // the profile, so the removal lasts.
    std::erase_if(inventory(), [](const Vx::InventoryItem& i) { return i.idShopItem == 1; });
    enterHome(0);
    openTab(Vx::UcaShop::kDefense);
    countCoinEvents();
    const auto before = inventory().size();
    tap(bonusRow(Vx::UcaShop::kDefense, 3).buttonMultiState());
    EXPECT_EQ(soundsPlaying(), Lines{"Bt_Lock_Mp3_Sfx"});
    EXPECT_EQ(shopEvents(), Lines{event("Loked :: Defense>Firewall")});
    EXPECT_EQ(inventory().size(), before);
    EXPECT_EQ(coinEvents, 0);
    // The shield costs 0, so the balance stays at 0, yet the purchase goes through and raises the
    // coin event like any other.
    auto& shield = bonusRow(Vx::UcaShop::kDefense, 1);
    tap(shield.buttonMultiState());
    EXPECT_EQ(shown(shield), ShopButtonIndex::Equiped);
    EXPECT_EQ(profile().current_NbCoins, 0);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(soundsPlaying(), Lines{"Bt_Buy_Mp3_Sfx"});
}

// The shield is the only defence item equipped here, and taking it off leaves none of that kind.
// Unlike a plane, a bonus item has no minimum of one.
TEST_F(ShopRowsTest, EveryBonusItemMayBeUnequipped) {
    enterHome();
    openTab(Vx::UcaShop::kDefense);
    tap(bonusRow(Vx::UcaShop::kDefense, 1).buttonMultiState());
    EXPECT_EQ(owned(1)->inventoryItemState, "Buyed");
    EXPECT_TRUE(Vx::HlpInvotory::GetBonusTypeEquipedList(
                    inventory(), "Defense", Vx::GlobalProperties::bll->dicoDataSet().dicoConfConfigShop)
                    .empty());
}

// One purchase takes 500 coins down to 20, below the price of the four rows watched here. They lie
// in all four lists with planes or bonuses, so rows of tabs that are not open must follow too.
TEST_F(ShopRowsTest, APurchaseLocksWhatIsNowTooDearInEveryListAndTheHeaderFollows) {
    enterHome(500);
    openTab(Vx::UcaShop::kAttack);
    auto& shop = *world->ucShop;
    EXPECT_EQ(shop.coinBalance().label().text(), "500");
    // Pointers to the common base let bonus and plane rows stand in one array.
    Vx::UcShopItemStateBase* dear[] = {&bonusRow(Vx::UcaShop::kAttack, 2),
                                       &bonusRow(Vx::UcaShop::kDefense, 3),
                                       &bonusRow(Vx::UcaShop::kPowerUp, 60), &planeRow(24)};
    for (auto* row : dear) EXPECT_EQ(shown(*row), ShopButtonIndex::Buy);
    tap(bonusRow(Vx::UcaShop::kAttack, 6).buttonMultiState());  // slow motion, 480
    EXPECT_EQ(shop.coinBalance().label().text(), "20");
    for (auto* row : dear) EXPECT_EQ(shown(*row), ShopButtonIndex::Locked) << row->idShopItem();
    // An owned item does not depend on the balance, so the shield stays equipped.
    EXPECT_EQ(shown(bonusRow(Vx::UcaShop::kDefense, 1)), ShopButtonIndex::Equiped);
}

// Planes exclude one another: buying 24 for 100 equips it and turns 23 from equipped to merely
// owned, without removing it. The plane already in the world changes at once, with no new game.
TEST_F(ShopRowsTest, BuyingAPlaneEquipsItAloneAndRefitsTheHeroPlane) {
    enterHome(500);
    openTab(Vx::UcaShop::kPlanes);
    tap(planeRow(24).buttonMultiState());
    EXPECT_EQ(profile().current_NbCoins, 400);
    EXPECT_EQ(owned(24)->inventoryItemState, "Equiped");
    EXPECT_EQ(owned(24)->shopItemType, "Plane");
    EXPECT_EQ(owned(23)->inventoryItemState, "Buyed");
    EXPECT_EQ(shown(planeRow(24)), ShopButtonIndex::Equiped);
    EXPECT_EQ(shown(planeRow(23)), ShopButtonIndex::Equip);
    EXPECT_EQ(world->_plane->entityType(), "PlaneFullBack");
    EXPECT_EQ(world->_plane->maxLife(), 2);
    EXPECT_EQ(soundsPlaying(), Lines{"Bt_Buy_Mp3_Sfx"});
    EXPECT_EQ(shopEvents(), Lines{event("Buy :: Plane>FullBack")});
}

// First equips an owned plane, then taps it again. The second tap still plays the sound and sends
// an event of its own, but does not unequip, so one plane always remains chosen.
TEST_F(ShopRowsTest, EquippingAPlaneSwitchesBothRowsAndTheEquippedOneChangesNothing) {
    profile() = Vx::Player::createEmptyPlayerSavData();
    // Added before the world is built, so that the row already starts as owned.
    inventory().push_back({25, "Buyed", "Plane"});
    enterHome(0);
    openTab(Vx::UcaShop::kPlanes);
    tap(planeRow(25).buttonMultiState());
    EXPECT_EQ(shown(planeRow(25)), ShopButtonIndex::Equiped);
    EXPECT_EQ(shown(planeRow(23)), ShopButtonIndex::Equip);
    EXPECT_EQ(owned(23)->inventoryItemState, "Buyed");
    EXPECT_EQ(world->_plane->entityType(), "PlaneEagle");
    EXPECT_EQ(soundsPlaying(), Lines{"Bt_In_Mp3_Sfx"});
    EXPECT_EQ(shopEvents(), Lines{event("Equip :: Plane>Eagle")});

    // A copy of the entries, to compare with after the second tap.
    const auto items = inventory();
    tap(planeRow(25).buttonMultiState());
    EXPECT_EQ(soundsPlaying(), Lines{"Bt_In_Mp3_Sfx"});
    EXPECT_EQ(shopEvents(), Lines{event("AlreadyEquip :: Plane>Eagle")});
    ASSERT_EQ(inventory().size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(inventory()[i].inventoryItemState, items[i].inventoryItemState);
    EXPECT_EQ(shown(planeRow(25)), ShopButtonIndex::Equiped);
}

// Follows a plane change made while the hero is destroyed: the new maximum applies at once, and
// the restart fills the life up to it.
TEST_F(ShopRowsTest, APlaneBoughtOverTheGameOverFliesTheNextGameWithItsFullHearts) {
    enterHome(500);
    frames(4);  // a plane loses life at most once in a few updates
    world->_plane->RemoveLife(world->_plane->life());  // destroyed
    ASSERT_EQ(world->_plane->life(), 0);
    // Brings up the game over first, then lets the manager show the shop in its place, as a player
    // would reach it between two games.
    world->ucGameOver->SetDiplayProperties();
    world->luUcaManagerOneOfAllVisible.doApparition(*world->ucShop);
    frames(20);
    tap(planeRow(25).buttonMultiState());  // the Eagle, 3 hearts
    EXPECT_EQ(world->_plane->maxLife(), 3);
    // Life goes from 0 to the Eagle's 3, not to the single heart of the plane the world started
    // with.
    world->Restart();
    EXPECT_EQ(world->_plane->entityType(), "PlaneEagle");
    EXPECT_EQ(world->_plane->life(), 3);
}

// Checks hearts and bar lengths against steps written out here. Plane 23, for example, has speed
// 3.8, which gives 150 * 0.85 / 3.05, about 41.8, and turning 3, which gives 150 * 1 / 4 = 37.5.
TEST_F(ShopRowsTest, ThePlaneRowsShowHeartsAndTheirStepsOnTheBarsScales) {
    struct Case {
        int id;
        int hearts;
        double speed, turn;  // the shipped steps
    };
    const Case cases[] = {{23, 1, 3.8, 3},   {24, 2, 3.9, 3.2}, {25, 3, 4.1, 3.5},
                          {26, 4, 4.3, 4},   {27, 5, 4.5, 4.5}, {28, 6, 5, 5},
                          {29, 6, 5.5, 5.5}, {30, 5, 5.7, 6},   {31, 6, 5.6, 5.8}};
    enterHome();
    const auto active = uitest::texture("UiCom", "Ico_Heart_Small_Active");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& row = planeRow(c.id);
        const auto& icons = row.heartStrip().icons();
        // All six icons are there whatever the plane; its hearts only decide how many are lit.
        ASSERT_EQ(icons.size(), 6u);
        int lit = 0;
        for (const auto& icon : icons) {
            const display::Rectangle& r = icon->texture()->regionInBase();
            // A lit heart is recognised by where its picture begins in the base texture, since
            // nothing else here tells the two kinds of icon apart.
            lit += r.x == active->regionInBase().x && r.y == active->regionInBase().y ? 1 : 0;
        }
        EXPECT_EQ(lit, c.hearts);
        // Empty at 2.95 and full at 6 for speed, empty at 2 and full at 6 for turning; 150 wide.
        EXPECT_NEAR(row.speedBar().fillWidth(), 150 * (c.speed - 2.95) / 3.05, 1e-6);
        EXPECT_NEAR(row.turnBar().fillWidth(), 150 * (c.turn - 2) / 4, 1e-6);
    }
    // Plane 30 has the turning step 6, the top of the scale, so its bar fills the full width
    // exactly.
    EXPECT_DOUBLE_EQ(planeRow(30).turnBar().fillWidth(), 150);
}

}  // namespace
