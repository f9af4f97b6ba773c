#pragma once
// One level of the level selector, made from its row of the shop data set. Owned, it is a captioned
// button that starts a game of the level; not owned, a locked picture with the price and a buy
// button (while the balance covers the price) or a locked-buy button. It follows the profile's
// inventory and balance: at construction, after its purchase and at every "OnCoinsValueChanged"
// until it is disposed.
#include <functional>
#include <memory>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/LuScene.h"
#include "game/Bll/Model/Inventory/ShopItem.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "platform/runtime/Event.h"

namespace Vx {

class UcBtLevelBuyable : public display::Sprite {
  public:
    // Makes the scene of a level from the level argument; empty: the button opens nothing.
    using SceneClass = std::function<std::shared_ptr<Ludora::LuScene>(const std::string& level)>;

    // The pack outlives the button; the profile is GlobalProperties::player.
    UcBtLevelBuyable(ShopItem shopItem, Ludora::IPackAssets* asset, SceneClass sceneClass, std::string level);

    void dispose() override;

    // The window inside the locked picture's frame (10 to 166 across, 10 to 116 down the picture, which
    // stands 32 right of the caption's left end), in the button's frame. The price box stays in it.
    static constexpr display::Rectangle kInnerFrame{42, 10, 156, 106};

    // Exactly one of the two looks is on the button.
    std::shared_ptr<ButtonTextureTitle> btOwned;
    std::shared_ptr<display::Sprite> lockedGroup;
    std::shared_ptr<ButtonTextureTitle> btLocked;
    std::shared_ptr<display::Sprite> priceBox;
    std::shared_ptr<UcPrice> priceTag;
    std::shared_ptr<ButtonTexture> btBuy, btLockedBuy;

  private:
    void BuildLockedGroup();
    void BuildPriceBox();
    void Refresh();
    void OnOwned();
    void OnLocked();
    void OnBuy();

    ShopItem shopItem_;
    Ludora::IPackAssets* asset_;
    SceneClass sceneClass_;
    std::string level_;
    runtime::EventDispatcher* coinEvents_ = nullptr;
    runtime::ListenerId coinListener_ = 0;
};

}  // namespace Vx
