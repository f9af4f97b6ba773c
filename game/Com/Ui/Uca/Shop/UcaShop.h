#pragma once
// The shop: a menu panel (dark header with the shop icon, three tabs and the coin balance; a close
// button beside the frame's right edge) over five stacked lists: planes, attack items, defence
// items, power-ups and coin packs. The tabs show the first three; the last two are built and never
// shown. It slides in from above the screen, 40 right of centre; when it has slid out, the profile
// is saved and the achievements are sent again.
//
// Opening writes "ShopMain" as the scene's view name and sends the screen view; each tab writes
// its own view name ("ShopPlane", "ShopAttack", "ShopDefense") and a tab change sends a click.
#include <any>
#include <array>
#include <memory>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/UcaVx.h"
#include "platform/ui/TabBar.h"

namespace Vx {

struct DicoDataSet;
class BaseGameSc;
class ListPlane;
class ListShopItemNormal;
class ListShopInAppPurchase;
class UcTpirseBig;

class UcaShop : public UcaVx {
  public:
    static constexpr int kListCount = 5;
    // The lists' places in the stack; the first three are the tabs'.
    static constexpr int kPlanes = 0, kAttack = 1, kDefense = 2, kPowerUp = 3, kInAppPurchase = 4;

    // Nothing is owned: the pack, the data sets and the scene outlive the panel. The builder adds
    // the panel to `layoutUi`. Needs the framework, the hub and the profile.
    UcaShop(Ludora::IPackAssets* asset, const DicoDataSet* dataSets, BaseGameSc* scene,
            display::Sprite* layoutUi);

    // View name and screen view, the selected tab's list, then the slide in.
    void Appears(std::any data = {}) override;

    ui::TabBar& tabBar() { return *_frame.tabBar; }
    ButtonTexture& closeButton() { return *_frame.btClose; }
    PanelBase& panelBase() { return *_frame.panelBase; }
    UcTpirseBig& coinBalance() { return *_coinBalance; }
    display::DisplayObject& listView(int index) { return *_lists.at(static_cast<std::size_t>(index)); }
    ListPlane& listPlane() { return *_listPlane; }
    // Index kAttack, kDefense or kPowerUp.
    ListShopItemNormal& listShopItemNormal(int index);
    ListShopInAppPurchase& listShopInAppPurchase() { return *_listInAppPurchase; }
    const std::string& viewName() const { return _viewName; }

  protected:
    // Saves the profile and sends the achievements, then hides for good.
    void Dissapears_OnComplete(std::any data = {}) override;

  private:
    void BuildCoinBalance(Ludora::IPackAssets& asset, display::DisplayObjectContainer& header);
    void BuildLists(Ludora::IPackAssets* asset, const DicoDataSet* dataSets,
                    display::DisplayObjectContainer& body);
    void OnTabChange();
    void DisplayTab(int index);

    BaseGameSc* _scene;
    Ludora::IPackAssets* _asset;
    MenuPanelFrame _frame;
    std::shared_ptr<UcTpirseBig> _coinBalance;
    std::array<std::shared_ptr<display::DisplayObject>, kListCount> _lists;
    std::shared_ptr<ListPlane> _listPlane;
    std::array<std::shared_ptr<ListShopItemNormal>, 3> _listsNormal;
    std::shared_ptr<ListShopInAppPurchase> _listInAppPurchase;
    std::string _viewName;
};

}  // namespace Vx
