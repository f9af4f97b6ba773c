// The shop's lists: which records each takes, in what order, and the coin packs nobody can buy.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/Uca/Shop/ListPlane.h"
#include "game/Com/Ui/Uca/Shop/ListShopInAppPurchase.h"
#include "game/Com/Ui/Uca/Shop/ListShopItemNormal.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "tests/game/Com/Ui/Uca/Shop/ShopFixture.h"

namespace {

using Ids = std::vector<int>;
using Vx::ShopButtonIndex;

// Some tests read the lists that the entered world built. Others build a list directly over a
// chosen data set at 526 by 394, so the records it sees are under the test's control.
class ShopListsTest : public test::ShopTest {
  protected:
    // Reduces a list to the shop ids of its rows in row order, so that a single comparison checks
    // both which records were taken and how they are ordered. It is a template because the lists
    // share no base type here; it needs only rows() and idShopItem().
    template <class List>
    static Ids ids(const List& list) {
        Ids out;
        for (const auto& row : list.rows()) out.push_back(row->idShopItem());
        return out;
    }
    const Vx::DicoDataSet& data() { return Vx::GlobalProperties::bll->dicoDataSet(); }
    Ludora::IPackAssets* asset() { return world->assetGame.get(); }
};

// The ids are compared as whole sequences, so an extra, missing or swapped row fails. The coin
// packs are only counted.
TEST_F(ShopListsTest, EachListTakesTheRecordsOfItsKindInTheDataSetsOrder) {
    auto& shop = enterHome();
    EXPECT_EQ(ids(shop.listPlane()), (Ids{23, 24, 25, 26, 27, 28, 29, 30, 31}));
    const std::pair<int, Ids> bonus[] = {{Vx::UcaShop::kAttack, {2, 6, 8, 9, 10}},
                                         {Vx::UcaShop::kDefense, {1, 3, 4, 7, 11}},
                                         {Vx::UcaShop::kPowerUp, {60, 61, 62, 63, 64}}};
    for (const auto& [list, expected] : bonus)
        EXPECT_EQ(ids(shop.listShopItemNormal(list)), expected) << list;
    EXPECT_EQ(shop.listShopInAppPurchase().rows().size(), 4u);
    // Rows lie in the scroll container in the same order, centred in the 526-wide view.
    auto& scroll = shop.listPlane().scrollContainer();
    // An ASSERT, so that the test stops here rather than indexing past the end of a shorter
    // container.
    ASSERT_EQ(scroll.numItems(), 9u);
    EXPECT_EQ(scroll.itemAt(1), shop.listPlane().rows()[1].get());
    // A card is 460 wide, so the margin is (526 - 460) / 2 = 33 on each side.
    EXPECT_DOUBLE_EQ(scroll.itemAt(0)->x(), (526 - 460) / 2);
}

// Builds a small data set by hand in which two records fit no list and one plane lacks its life
// record, then makes fresh lists over it.
TEST_F(ShopListsTest, RecordsOfNoListedKindAndPlanesWithoutTheirDataGetNoRow) {
    enterHome();
    Vx::DicoDataSet custom;
    auto add = [&](int id, const char* kind, const char* entity, const char* picture) {
        Vx::ShopItem item;
        item.idShopItem = id;
        item.shopItemType = kind;
        item.entityType = entity;
        item.refTexture = picture;
        item.name = "row " + std::to_string(id);
        // The map is keyed by a 64-bit integer, hence the explicit conversion. Adding the same id
        // twice would overwrite the first record.
        custom.dicoConfConfigShop[std::int64_t{id}] = item;
    };
    add(1, "Defense", "CollectableShield", "CollectableShield");
    add(51, "Level", "Level", "Bt_SurvivalFulmix");
    add(70, "Gadget", "CollectableShield", "CollectableShield");
    add(23, "Plane", "PlaneMirage", "PlaneMirage");
    add(24, "Plane", "PlaneFullBack", "PlaneFullBack");
    // The life and movement records are copies, so erasing one below leaves the shared data set
    // intact. PlaneFullBack keeps its movement record, which shows that one missing record is
    // enough to skip a plane.
    custom.dicoConfDsILifeable = data().dicoConfDsILifeable;
    custom.dicoConfIMoveable = data().dicoConfIMoveable;
    custom.dicoConfDsILifeable.erase(std::string("PlaneFullBack"));
    // Emptied first, so that the single warning counted below can only come from building this
    // list.
    harness->trace.clear();
    auto planes = std::make_shared<Vx::ListPlane>(526, 394, &custom, asset());
    EXPECT_EQ(ids(*planes), Ids{23});
    EXPECT_EQ(
        takeLines("[Warning];[ListPlane];no life or movement record for the plane PlaneFullBack").size(), 1u);
    for (const char* kind : {"Attack", "Defense", "PowerUp"}) {
        auto list = std::make_shared<Vx::ListShopItemNormal>(526, 394, &custom, asset(), kind);
        // Only id 1 has a kind among these three. The Level and Gadget records turn up in none of
        // the lists, although their other fields are filled in.
        EXPECT_EQ(ids(*list), std::string(kind) == "Defense" ? Ids{1} : Ids{}) << kind;
    }
}

// Changes the inventory and the balance behind the rows' backs. The first check proves that they
// still show the old state, and the ones after refreshList() that all of them were read again.
TEST_F(ShopListsTest, RefreshListBringsEveryPlaneRowInLineWithTheProfileOfTheMoment) {
    auto& shop = enterHome(0);
    auto& planes = shop.listPlane();
    inventory().push_back({25, "Buyed", "Plane"});
    Vx::HlpInvotory::EquipOneOfAll(inventory(), "Plane", 25);
    profile().current_NbCoins = 100;  // no coin event
    EXPECT_EQ(planes.rows()[0]->buttonMultiState().state(), ShopButtonIndex::Equiped);
    planes.refreshList();
    // With 100 coins, plane 23 is owned but no longer equipped, 24 costs exactly 100 and can be
    // bought, 25 is equipped, and the dearer planes from 26 on stay locked.
    const int expected[] = {ShopButtonIndex::Equip,  ShopButtonIndex::Buy,    ShopButtonIndex::Equiped,
                            ShopButtonIndex::Locked, ShopButtonIndex::Locked, ShopButtonIndex::Locked,
                            ShopButtonIndex::Locked, ShopButtonIndex::Locked, ShopButtonIndex::Locked};
    for (std::size_t i = 0; i < planes.rows().size(); ++i)
        EXPECT_EQ(planes.rows()[i]->buttonMultiState().state(), expected[i])
            << planes.rows()[i]->idShopItem();
}

// A million coins rules out the balance as the reason for the lock.
TEST_F(ShopListsTest, CoinPacksAlwaysShowALockedZeroAndATapOnlyPlaysTheLockSound) {
    profile().current_NbCoins = 1e6;
    auto& shop = enterHome(1e6);
    EXPECT_FALSE(shop.listShopInAppPurchase().visible());
    // The shop's own list is hidden, so a second one goes on the stage, where tap() can find its
    // bounds and hit it.
    auto packs = std::make_shared<Vx::ListShopInAppPurchase>(526, 394, &data(), asset());
    stage().addChild(packs);
    for (const auto& row : packs->rows()) {
        EXPECT_EQ(row->buttonMultiState().state(), ShopButtonIndex::Locked);
        const display::TextField* price = nullptr;
        // The price tag is looked up by type among the row's children, so its position does not
        // matter. The pointer stays null if there is none, which the ASSERT below catches before
        // it is used.
        for (std::size_t i = 0; i < row->numChildren(); ++i)
            if (auto* tag = dynamic_cast<Vx::UcPrice*>(row->getChildAt(i))) price = tag->textField.get();
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->text(), "0");
    }
    int coinEvents = 0;
    auto alive = std::make_shared<char>();
    Vx::GlobalProperties::player->objEvtDispatcher.addEventListener(
        Vx::PlayerEventType::OnCoinsValueChanged, [&](runtime::Event&) { ++coinEvents; }, alive);
    const auto items = inventory().size();
    silence();
    harness->trace.clear();
    tap(packs->rows()[0]->buttonMultiState());
    EXPECT_EQ(soundsPlaying(), std::vector<std::string>{"Bt_Lock_Mp3_Sfx"});
    EXPECT_EQ(profile().current_NbCoins, 1e6);
    EXPECT_EQ(inventory().size(), items);
    EXPECT_EQ(coinEvents, 0);
    EXPECT_TRUE(takeLines("GAnaliticsWrapper").empty());
    // The tap must not have written the profile to disk either.
    EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
    // The stage comes from the global engine object and not from this test, so the list is taken
    // off it again.
    packs->removeFromParent();
}

}  // namespace
