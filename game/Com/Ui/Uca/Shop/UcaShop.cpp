/*
 * Builds the shop panel and ties its tab bar to the stack of lists and to the scene's view name.
 * One index runs through it: the selected tab picks the list to show and the tab record that holds
 * the view name and the event's component. Opening and tab changes both go through DisplayTab, and
 * the end of the closing slide saves the profile.
 */
#include "game/Com/Ui/Uca/Shop/UcaShop.h"

#include <exception>

#include "framework/Debug/LuLogger.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Inventory/ShopItemType.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/Shop/ListPlane.h"
#include "game/Com/Ui/Uca/Shop/ListShopInAppPurchase.h"
#include "game/Com/Ui/Uca/Shop/ListShopItemNormal.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemStateBase.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Analytics/GaVocabulary.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {
namespace {

struct ShopTab {
    const char* icon;  // atlas "UiCom"
    std::string_view viewName;
    std::string_view component;  // of the click event
};
// The order must match kPlanes, kAttack and kDefense, since a tab's index is used for this table
// and for _lists alike.
constexpr ShopTab kTabs[] = {
    {"Ico_Plane", E_ViewGameSubTypeRef::ShopPlane, "PlaneTab"},
    {"Ico_Attack", E_ViewGameSubTypeRef::ShopAttack, "AttackTab"},
    {"Ico_Deffense", E_ViewGameSubTypeRef::ShopDefense, "DefenseTab"},
};
constexpr int kTabCount = static_cast<int>(std::size(kTabs));
constexpr double kCoinScale = 0.8, kCoinMargin = 6;

std::vector<std::string_view> tabIcons() {
    std::vector<std::string_view> icons;
    for (const ShopTab& tab : kTabs) icons.push_back(tab.icon);
    return icons;
}

}  // namespace

UcaShop::UcaShop(Ludora::IPackAssets* asset, const DicoDataSet* dataSets, BaseGameSc* scene, display::Sprite*)
    : UcaVx(scene),
      _scene(scene),
      _asset(asset),
      _frame(*this, *asset, "Ico_Shop", tabIcons(), MenuPanelCloseCommand(*this, scene, *asset)) {
    _frame.tabBar->addEventListener(display::events::Change, [this](runtime::Event&) { OnTabChange(); });
    BuildCoinBalance(*asset, *_frame.panelBase->header);
    BuildLists(asset, dataSets, *_frame.panelBase->body);
    // Shows the list without going through DisplayTab, so building the panel leaves the scene's
    // view name alone until Appears runs.
    ShowOnlyList(_lists, _frame.tabBar->selectedIndex());
    SetMenuPanelPlaces(*this);
    SetHideProperties();
}

void UcaShop::BuildCoinBalance(Ludora::IPackAssets& asset, display::DisplayObjectContainer& header) {
    // The display gets the profile's event source and a function that reads the balance, so it can
    // fetch the current amount instead of holding the one from construction.
    _coinBalance = std::make_shared<UcTpirseBig>(
        *asset.GetTextureAtlas("UiCom"), GlobalProperties::player->objEvtDispatcher,
        [] { return GlobalProperties::player->playerSavData.current_NbCoins; });
    // The scale is set before the position, because the width and height used below must be those
    // of the scaled display. Its right edge then lies 6 short of the panel's.
    _coinBalance->setScale(kCoinScale);
    _coinBalance->setPosition(CssSize::PanelBaseWidth - kCoinMargin - _coinBalance->width(),
                              (CssSize::PanelBase_HeaderHeight - _coinBalance->height()) / 2);
    header.addChild(_coinBalance);
}

void UcaShop::BuildLists(Ludora::IPackAssets* asset, const DicoDataSet* dataSets,
                         display::DisplayObjectContainer& body) {
    const double w = _frame.bodyWidth(), h = _frame.bodyHeight();
    _listPlane = std::make_shared<ListPlane>(w, h, dataSets, asset);
    // The order follows kAttack, kDefense and kPowerUp; listShopItemNormal relies on it.
    const std::string_view kinds[] = {ShopItemType::BonusAttack, ShopItemType::BonusDefense,
                                      ShopItemType::PowerUp};
    for (std::size_t i = 0; i < _listsNormal.size(); ++i)
        _listsNormal[i] = std::make_shared<ListShopItemNormal>(w, h, dataSets, asset, std::string(kinds[i]));
    _listInAppPurchase = std::make_shared<ListShopInAppPurchase>(w, h, dataSets, asset);
    // The same lists are held twice: by type for the accessors, and here in stack order for
    // showing one by index.
    _lists = {_listPlane, _listsNormal[0], _listsNormal[1], _listsNormal[2], _listInAppPurchase};
    for (const auto& list : _lists) body.addChild(list);
}

ListShopItemNormal& UcaShop::listShopItemNormal(int index) {
    // Index 1 gives entry 0 and index 3 gives entry 2. Index 0 becomes -1, a huge value after the
    // cast, so `at` throws instead of reading outside the array.
    return *_listsNormal.at(static_cast<std::size_t>(index - kAttack));
}

void UcaShop::Appears(std::any data) {
    SceneContext& context = _scene->sceneContext();
    // The screen view must be sent before DisplayTab, which replaces "ShopMain" in the same
    // context with the tab's own name.
    context.viewName = E_ViewGameSubTypeRef::ShopMain;
    GAnaliticsWrapper::TrackViewScene(context);
    DisplayTab(_frame.tabBar->selectedIndex());
    UcaVx::Appears(std::move(data));
}

void UcaShop::OnTabChange() {
    UcShopItemStateBase::PlaySound(*_asset, "Bt_In_Mp3_Sfx");
    const int index = _frame.tabBar->selectedIndex();
    // Comes before the click event, so that the event is sent with the view name of the tab just
    // opened.
    DisplayTab(index);
    if (index >= 0 && index < kTabCount)
        GAnaliticsWrapper::TrackEventUI(_scene->sceneContext(), kTabs[index].component);
}

void UcaShop::DisplayTab(int index) {
    ShowOnlyList(_lists, index);
    // Indexes without a tab record, such as -1 or 3, still reach ShowOnlyList but leave both view
    // names as they were.
    if (index < 0 || index >= kTabCount) return;
    _viewName = kTabs[index].viewName;
    _scene->sceneContext().viewName = _viewName;
}

void UcaShop::Dissapears_OnComplete(std::any data) {
    // A save that fails must not leave the panel half closed: the error is logged and the closing
    // goes on; the profile reaches the file with the next save.
    try {
        GlobalProperties::bll->SavPlayerdata_Local();
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(std::string("SavPlayerdata_Local : ") + e.what(), nullptr, "UcaShop");
    }
    // Stands outside the try block, so the achievements and the base's closing step also run after
    // a save that threw a std::exception.
    GlobalProperties::player->manageAchivementUnlock();
    UcaVx::Dissapears_OnComplete(std::move(data));
}

}  // namespace Vx
