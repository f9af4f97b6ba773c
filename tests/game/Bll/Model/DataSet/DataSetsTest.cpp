/*
 * Loads the game's XML data sets from the source directory and checks them together with the
 * mapper that turns their rows into typed records. The first test goes through every document for
 * its declaration, root element and row count. The others pick single rows, among them the first
 * and last, rows with "NaN" or empty values, and rules that hold for a whole set. A change to the
 * data therefore has to be repeated in the expected values here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Extension/FileStorage/LuMapper.h"
#include "game/Bll/Model/DataSet/ConfConfigPlane.h"
#include "game/Bll/Model/DataSet/ConfILife.h"
#include "game/Bll/Model/DataSet/ConfIMoveable.h"
#include "game/Bll/Model/DataSet/ConfITimeLifeable.h"
#include "game/Bll/Model/DataSet/DsConfigRef.h"
#include "game/Bll/Model/DataSet/ItemInAppPurchase.h"
#include "game/Bll/Model/Inventory/ShopItem.h"

namespace {

using Ludora::LuMapper;

// Uses EXPECT because ASSERT needs a function that returns void. After a failed load the document
// still goes back to the caller, and the message holds the path to find it by.
pugi::xml_document Load(const std::string& name) {
    pugi::xml_document doc;
    std::string path = std::string(VX_DATA_SETS_DIR) + "/" + name + ".xml";
    // By default pugixml drops the XML declaration. The extra flag keeps it as the first child,
    // where the first test looks for it.
    pugi::xml_parse_result parsed =
        doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
    EXPECT_TRUE(parsed) << path << ": " << parsed.description();
    return doc;
}

template <class R>
std::size_t Rows(const std::string& name) {
    // Counts the records the mapper produced, not the elements in the file, so a row lost in
    // mapping shows up as a difference from the expected number.
    return LuMapper::XmlToList<R>(Load(name)).size();
}

TEST(DataSets, EachDocumentHasItsRootDeclarationAndRowCount) {
    struct Case {
        const char* name;
        // The root need not match the file name: DsConfigShop has the root DsShop, and
        // DsITimeLifeable shares DsILifeable with another document.
        const char* root;
        std::size_t rows;
        // Worked out while the table is being built, before the loop starts, so a load failure at
        // that point is reported without the trace of the case name.
        std::size_t mapped;
    };
    const Case cases[] = {
        {"DsIMoveable", "DsIMoveable", 29, Rows<Vx::ConfIMoveable>("DsIMoveable")},
        {"DsITimeLifeable", "DsILifeable", 41, Rows<Vx::ConfITimeLifeable>("DsITimeLifeable")},
        {"DsConfigPlane", "DsConfigPlane", 9, Rows<Vx::ConfConfigPlane>("DsConfigPlane")},
        {"DsConfigShop", "DsShop", 27, Rows<Vx::ShopItem>("DsConfigShop")},
        {"DsILifeable", "DsILifeable", 9, Rows<Vx::ConfILife>("DsILifeable")},
        {"DsConfigInAppPurchase", "DsInAppPurchase", 4, Rows<Vx::ItemInAppPurchase>("DsConfigInAppPurchase")},
        {"DsConfigAchivementRef", "DsConfigAchivementRef", 21,
         Rows<Vx::DsConfigRef>("DsConfigAchivementRef")},
        {"DsConfigLeaderboardRef", "DsConfigLeaderboardRef", 4,
         Rows<Vx::DsConfigRef>("DsConfigLeaderboardRef")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document doc = Load(c.name);
        pugi::xml_node decl = doc.first_child();
        EXPECT_EQ(decl.type(), pugi::node_declaration);
        EXPECT_STREQ(decl.attribute("encoding").value(), "UTF-8");
        EXPECT_STREQ(decl.attribute("standalone").value(), "yes");
        EXPECT_STREQ(doc.document_element().name(), c.root);
        EXPECT_EQ(c.mapped, c.rows);
    }
}

TEST(DataSets, MovementAndLifeRows) {
    // The second argument names the field whose value becomes the key. at() throws for an absent
    // key, which ends the test at that row.
    auto moves = LuMapper::XmlToDictionnary<Vx::ConfIMoveable>(Load("DsIMoveable"), "entityType");
    const Vx::ConfIMoveable& icarus = moves.at("PlaneIcarus");
    EXPECT_EQ(icarus.stepSpeedRotation, 5.8);
    EXPECT_EQ(icarus.stepSpeedMouvement, 5.6);
    EXPECT_EQ(icarus.factorSpeedRotation, 1.0);
    EXPECT_EQ(moves.at("BossHovercraft").stepSpeedMouvement, 1.2);

    // The list keeps the order of the file, so the first, ninth and last rows pin positions as
    // well as contents. The same list is keyed by type further down.
    auto lifeTimes = LuMapper::XmlToList<Vx::ConfITimeLifeable>(Load("DsITimeLifeable"));
    EXPECT_EQ(lifeTimes.front().entityType, "DefaultMissileCat01");
    EXPECT_EQ(lifeTimes[8].entityType, "MissileYellowBig");
    EXPECT_EQ(lifeTimes.back().entityType, "CollectableGarage");
    EXPECT_EQ(lifeTimes.back().timeLife, 1200);
    auto byType = LuMapper::vecToDictionnary(lifeTimes, "entityType");
    EXPECT_EQ(byType.at("MissileYellow01").timeLife, 5000);
    EXPECT_EQ(byType.at("Mine").timeLife, 0);  // "NaN" in the data
    // PlaneIcarus has a movement row but must have no row among the life times.
    EXPECT_EQ(byType.count("PlaneIcarus"), 0u);

    auto planes = LuMapper::XmlToDictionnary<Vx::ConfConfigPlane>(Load("DsConfigPlane"), "entityType");
    const Vx::ConfConfigPlane& fullBack = planes.at("PlaneFullBack");
    EXPECT_EQ(fullBack.windTrailX, 31);
    EXPECT_EQ(fullBack.thruster01Y, -2.5);
    EXPECT_EQ(fullBack.thruster02Y, 2.5);
    EXPECT_EQ(planes.at("PlaneMirage").thruster02X, 0);  // "NaN" keeps the default 0
    // The field is expected to be empty for every plane, not just for the ones picked above.
    for (const auto& [key, plane] : planes) EXPECT_EQ(plane.physicBodyVec, "");

    auto lives = LuMapper::XmlToDictionnary<Vx::ConfILife>(Load("DsILifeable"), "entityType");
    EXPECT_EQ(lives.at("PlaneManta").life, 6);
    EXPECT_EQ(lives.at("PlaneRocketor").life, 5);
}

TEST(DataSets, ShopAndCoinPackRows) {
    auto shop = LuMapper::XmlToDictionnary<Vx::ShopItem>(Load("DsConfigShop"), "idShopItem");
    std::vector<std::int64_t> ids;
    // Keys are variants, and std::get throws if an id was stored as anything but a 64-bit integer,
    // so this line checks the key type too.
    for (const auto& [key, item] : shop) ids.push_back(std::get<std::int64_t>(key));
    // The ids have gaps, such as 5 and 12 to 22, so an id is no index. There are 27 of them for
    // the 27 rows counted in the first test, which means that no two rows share an id.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 23, 24, 25, 26,
                                              27, 28, 29, 30, 31, 51, 52, 53, 60, 61, 62, 63, 64}));
    EXPECT_EQ(shop.count(5), 0u);
    const Vx::ShopItem& emp = shop.at(9);
    EXPECT_EQ(emp.name, "E.M.P");
    EXPECT_EQ(emp.price, 1900);
    EXPECT_EQ(emp.description, "Destroy all the ennemies");
    EXPECT_EQ(emp.shopItemType, "Attack");
    EXPECT_EQ(shop.at(28).name, "Trillenium");
    EXPECT_EQ(shop.at(28).description, "");
    EXPECT_EQ(shop.at(53).refTexture, "Bt_SurvivalSpace");
    EXPECT_EQ(shop.at(53).entityType, "Level");
    EXPECT_EQ(shop.at(60).refTexture, "PoweUpPoisonProtect");
    // Exactly these three items may cost nothing; a price that was lost and fell back to 0 would
    // add an id to the list.
    std::vector<std::int64_t> free;
    for (const auto& [key, item] : shop) {
        if (item.price == 0) free.push_back(item.idShopItem);
    }
    EXPECT_EQ(free, (std::vector<std::int64_t>{1, 23, 51}));

    auto packs =
        LuMapper::XmlToDictionnary<Vx::ItemInAppPurchase>(Load("DsConfigInAppPurchase"), "idInAppPurchase");
    EXPECT_EQ(packs.at(2).rewardDesciption, "13 000 Coins");
    EXPECT_EQ(packs.at(2).reward, 15000);
    EXPECT_EQ(packs.at(4).refEuroCost, 24.99);
    // The price field is 0 in every coin pack; the amount in euros is in refEuroCost.
    for (const auto& [key, pack] : packs) EXPECT_EQ(pack.price, 0);
}

TEST(DataSets, ReferenceRows) {
    auto achievements = LuMapper::XmlToList<Vx::DsConfigRef>(Load("DsConfigAchivementRef"));
    EXPECT_EQ(achievements.front().refInternal, "achievementTornadoHunter");
    EXPECT_EQ(achievements[3].refInternal, "achievementKillerInstinctamateur");
    EXPECT_EQ(achievements.back().refInternal, "achievementCheater");
    auto leaderboards = LuMapper::XmlToList<Vx::DsConfigRef>(Load("DsConfigLeaderboardRef"));
    std::vector<std::string> names;
    for (const auto& lb : leaderboards) names.push_back(lb.refInternal);
    EXPECT_EQ(names, (std::vector<std::string>{"Survival_Fulmix", "Survival_Twister", "Survival_Space",
                                               "Survival_Global"}));
    // Joined only now, after the leaderboard names were compared on their own, so that one loop
    // can check both kinds of reference.
    achievements.insert(achievements.end(), leaderboards.begin(), leaderboards.end());
    for (const auto& ref : achievements) {
        // The Game Center reference must equal the internal name, while the other one only has to
        // be filled in.
        EXPECT_EQ(ref.refGameCenter, ref.refInternal);
        EXPECT_FALSE(ref.refGoolePlay.empty());
    }
}

}  // namespace
