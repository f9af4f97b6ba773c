/*
 * Draws a plane's figures as three gauges and carries out the taps that buy or equip it. Both the
 * buy and the equip tap end in EquipThisPlane, which changes the hero plane, then the inventory,
 * then the whole list. The other rows must be refreshed too, since equipping one plane changes the
 * stored state of another.
 */
#include "game/Com/Ui/Uca/Shop/UcShopItemPlane.h"

#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Shop/ListPlane.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {
// Three gauge lines under the title: an icon, then the strip or bar beside it.
constexpr double kFirstLineY = 50, kLineHeight = 24, kIconSize = 20, kGaugeX = 34;
constexpr double kGaugeWidth = 150, kBarHeight = 12;
}  // namespace

UcShopItemPlane::UcShopItemPlane(std::string name, display::TexturePtr picture, std::string entityType,
                                 int hearts, double speedStep, double turnStep, std::int32_t price,
                                 Ludora::IPackAssets* asset, std::string state, std::int32_t idShopItem,
                                 std::string shopItemType, ListPlane* listPlane)
    : UcShopItemStateBase({name, std::move(picture), price, idShopItem, std::move(shopItemType)}, asset,
                          std::move(state)),
      _entityType(std::move(entityType)),
      _listPlane(listPlane) {
    // The name was copied into the base's record, because the base is built before this line moves
    // it away.
    AddLabel(*this, LabelStyleType::UiPanel_ShopItem_Title, std::move(name), kTextX, kTitleY);
    AddGauges(*asset, hearts, speedStep, turnStep);
}

// Creates the three gauges, then stacks them in one loop. The gauges are kept as members so that
// the accessors can hand them out after the row is built.
void UcShopItemPlane::AddGauges(Ludora::IPackAssets& asset, int hearts, double speedStep, double turnStep) {
    const auto uiCom = asset.GetTextureAtlas("UiCom");
    _heartStrip = std::make_shared<ProgressBar2Ico>(requireTexture(*uiCom, "Ico_Heart_Small_Active"),
                                                    requireTexture(*uiCom, "Ico_Heart_Small_Inactive"),
                                                    kGaugeWidth, kIconSize, kHeartSlots);
    _heartStrip->setValue(hearts);
    // Makes a bar that runs from 0 to maxValue, so callers must take a scale's offset off both
    // numbers they pass.
    auto bar = [](double maxValue, double value) {
        auto b = std::make_shared<ProgressBar2Quad>(maxValue, CssColor::Gray, 1, CssColor::White, kBarHeight,
                                                    kGaugeWidth, 0);
        b->setValue(value);
        return b;
    };
    // With the offset removed the speed bar spans 6 - 2.95 = 3.05, so a step of 4.475 gives 1.525
    // and fills half of it. The turn bar spans 6 - 2 = 4, so a step of 3 gives 1, a quarter.
    _speedBar = bar(kGaugeFull - kSpeedOffset, speedStep - kSpeedOffset);
    _turnBar = bar(kGaugeFull - kTurnOffset, turnStep - kTurnOffset);
    const std::pair<const char*, display::DisplayObjectPtr> lines[] = {{"Ico_ShopPlane_Heart", _heartStrip},
                                                                       {"Ico_ShopPlane_Speed", _speedBar},
                                                                       {"Ico_ShopPlane_Turn", _turnBar}};
    // The lines start at 50, 74 and 98, in the order of the table above.
    double y = kFirstLineY;
    for (const auto& [icon, gauge] : lines) {
        auto image = std::make_shared<display::Image>(requireTexture(*uiCom, icon));
        image->setPosition(kTextX, y);
        addChild(image);
        // Centres the gauge on its 20-high icon: a gauge 12 high is placed (20 - 12) / 2 = 4 below
        // the icon's top.
        gauge->setPosition(kTextX + kGaugeX, y + (kIconSize - gauge->height()) / 2);
        addChild(gauge);
        y += kLineHeight;
    }
}

void UcShopItemPlane::OnTap(int index) {
    switch (index) {
        case ShopButtonIndex::Locked:
            TapLocked();
            break;
        case ShopButtonIndex::Buy:
            // The purchase comes first so that the plane has its entry when EquipThisPlane runs.
            // The new entry is already "Equiped", and the second call is what takes that state
            // from the plane equipped before; without it two planes would be stored as equipped.
            PayAndTakeEquipped();
            EquipThisPlane();
            Track("Buy");
            PlaySound("Bt_Buy_Mp3_Sfx");
            break;
        case ShopButtonIndex::Equiped:
            PlaySound("Bt_In_Mp3_Sfx");
            Track("AlreadyEquip");
            break;
        case ShopButtonIndex::Equip:
            EquipThisPlane();
            PlaySound("Bt_In_Mp3_Sfx");
            Track("Equip");
            break;
        default:
            break;
    }
}

void UcShopItemPlane::EquipThisPlane() {
    BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    // Outside a game scene, or in one without a hero plane, this step is skipped and the choice is
    // still stored in the inventory.
    if (scene && scene->_plane) scene->_plane->ConfigEntity(_entityType);
    // The inventory must be changed before the list is refreshed, because the rows pick their
    // buttons from the stored states.
    HlpInvotory::EquipOneOfAll(Inventory(), ShopItemType::Plane, _idShopItem);
    if (_listPlane) _listPlane->refreshList();
}

}  // namespace Vx
