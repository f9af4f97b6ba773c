#pragma once
// What the bonus and plane rows share over the card: the shop record's name, kind, id and price,
// the price tag, and the state button of four stacked buttons whose index follows the profile's
// inventory and coin balance:
//   0 "Bt_ShopLocked"  not owned, balance below the price
//   1 "Bt_ShopBuy"     not owned, balance at least the price
//   2 "Bt_ShopEquiped" owned and equipped
//   3 "Bt_ShopEquip"   owned, not equipped
// The button is brought in line when the row is built and on every "OnCoinsValueChanged" of the
// profile, until the row is disposed. A tap on the button at index i runs OnTap(i).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Bll/Model/Inventory/InventoryItem.h"
#include "game/Com/Ui/ControlBase/ButtonMultiState.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemBaseCenter.h"
#include "platform/runtime/Event.h"

namespace Vx {

struct ShopButtonIndex {
    static constexpr int Locked = 0;
    static constexpr int Buy = 1;
    static constexpr int Equiped = 2;
    static constexpr int Equip = 3;
};

// The record a row shows, as the list reads it from the shop data set.
struct ShopRowRecord {
    std::string name;
    display::TexturePtr picture;
    std::int32_t price = 0;
    std::int32_t idShopItem = 0;
    std::string shopItemType;
};

class UcShopItemStateBase : public UcShopItemBaseCenter {
  public:
    // `asset`: the game's pack, kept for the sounds; it outlives the row. Needs the profile
    // (GlobalProperties::player), whose event source must outlive the row's disposal.
    UcShopItemStateBase(ShopRowRecord record, Ludora::IPackAssets* asset, std::string inventoryItemState);

    const std::string& inventoryItemState() const { return _inventoryItemState; }
    ButtonMultiState& buttonMultiState() { return *_buttonMultiState; }
    std::int32_t idShopItem() const { return _idShopItem; }
    void dispose() override;

    // The index a row shows for a state, the balance and the price; `current` for a state that is
    // none of "Buyable", "Buyed" and "Equiped".
    static int ButtonIndexFor(std::string_view state, double coins, std::int32_t price, int current);
    // The stored state of the profile's entry for that id, or `fallback` when it owns none.
    static std::string StateInInventory(std::int32_t idShopItem, std::string fallback);
    // The state button's buttons, in index order, each running onTap with its index.
    static std::vector<std::shared_ptr<BtCommandBase>> StateButtons(Ludora::IPackAssets& asset, int count,
                                                                    std::function<void(int)> onTap);
    // One of the pack's sounds at the profile's effects volume.
    static void PlaySound(Ludora::IPackAssets& asset, std::string_view name);

  protected:
    virtual void OnTap(int index) = 0;
    void refreshButtonMultiState();
    // The locked button's tap: an event and the lock sound, nothing else.
    void TapLocked();
    // The price paid (the coin event goes out while the row still reads "Buyable") and a new
    // inventory entry, equipped.
    void PayAndTakeEquipped();
    // The profile's inventory, made when the profile has none.
    static std::vector<InventoryItem>& Inventory();
    // A shop analytics event for this row.
    void Track(std::string_view action) const;
    void PlaySound(std::string_view name) const { PlaySound(*_asset, name); }

    std::string _itemName, _shopItemType;
    std::int32_t _idShopItem;
    std::int32_t _price;
    std::string _inventoryItemState;
    std::shared_ptr<ButtonMultiState> _buttonMultiState;
    Ludora::IPackAssets* _asset;

  private:
    void OnCoinsValueChanged(runtime::Event&);

    runtime::EventDispatcher* _coinEvents;
    runtime::ListenerId _coinListener = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Vx
