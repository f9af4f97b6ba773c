/*
 * Keeps a shop row's state button in step with the profile. A coin event or a finished tap leads
 * to refreshButtonMultiState, which takes the stored state, turns it into a button index together
 * with balance and price, and sets that index. Subclasses supply OnTap and use the helpers here to
 * pay, track and play sounds. The row holds a coin listener that dispose takes off again.
 */
#include "game/Com/Ui/Uca/Shop/UcShopItemStateBase.h"

#include "framework/Core/Asset/Sfx.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Bll/Model/Inventory/InventoryItemState.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Shop/UcPrice.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {
namespace {
// The order must match ShopButtonIndex, as a button's place in this table is also the index given
// to OnTap and setState.
constexpr const char* kStateButtons[] = {"Bt_ShopLocked", "Bt_ShopBuy", "Bt_ShopEquiped", "Bt_ShopEquip"};
constexpr int kStateCount = 4;
}  // namespace

UcShopItemStateBase::UcShopItemStateBase(ShopRowRecord record, Ludora::IPackAssets* asset,
                                         std::string inventoryItemState)
    : UcShopItemBaseCenter(record.name, std::move(record.picture)),
      _itemName(std::move(record.name)),
      _shopItemType(std::move(record.shopItemType)),
      _idShopItem(record.idShopItem),
      _price(record.price),
      _inventoryItemState(std::move(inventoryItemState)),
      _asset(asset),
      _coinEvents(&GlobalProperties::player->objEvtDispatcher) {
    // The lambda looks up OnTap when a tap comes, not now, so it reaches the subclass's override
    // even though this constructor runs before the subclass is built.
    _buttonMultiState = std::make_shared<ButtonMultiState>(
        StateButtons(*asset, kStateCount, [this](int index) { OnTap(index); }));
    PlacePriceColumn(*this, std::make_shared<UcPrice>(asset, _price), _buttonMultiState);
    // Guarded: a row that dies undisposed no longer hears the profile.
    _coinListener = _coinEvents->addEventListener(
        PlayerEventType::OnCoinsValueChanged, [this](runtime::Event& e) { OnCoinsValueChanged(e); }, _alive);
    // Has to come last, since it reads and sets the button made above.
    refreshButtonMultiState();
}

void UcShopItemStateBase::dispose() {
    // The cleared pointer lets dispose run twice: the second call skips the removal and does not
    // touch the event source.
    if (_coinEvents) _coinEvents->removeEventListener(PlayerEventType::OnCoinsValueChanged, _coinListener);
    _coinEvents = nullptr;
    UcShopItemBaseCenter::dispose();
}

void UcShopItemStateBase::OnCoinsValueChanged(runtime::Event&) {
    refreshButtonMultiState();
}

int UcShopItemStateBase::ButtonIndexFor(std::string_view state, double coins, std::int32_t price,
                                        int current) {
    // The balance matters for "Buyable" alone. At a price of 100, 100 coins give Buy and 99 give
    // Locked; an owned item keeps its button however few coins are left.
    if (state == InventoryItemState::Buyable)
        return coins >= price ? ShopButtonIndex::Buy : ShopButtonIndex::Locked;
    if (state == InventoryItemState::Buyed) return ShopButtonIndex::Equip;
    if (state == InventoryItemState::Equiped) return ShopButtonIndex::Equiped;
    return current;
}

std::string UcShopItemStateBase::StateInInventory(std::int32_t idShopItem, std::string fallback) {
    const InventoryItem* item = HlpInvotory::GetOne(Inventory(), idShopItem);
    return item ? item->inventoryItemState : std::move(fallback);
}

void UcShopItemStateBase::refreshButtonMultiState() {
    // The row's last known state is the fallback, so a row without an entry stays "Buyable", and
    // once an entry exists its state takes over.
    _inventoryItemState = StateInInventory(_idShopItem, _inventoryItemState);
    _buttonMultiState->setState(ButtonIndexFor(_inventoryItemState,
                                               GlobalProperties::player->playerSavData.current_NbCoins,
                                               _price, _buttonMultiState->state()));
}

// Returns the profile's own vector, not a copy, so changes made through it are changes to the save
// data. Adding an entry may move the others, so pointers from GetOne must not be kept across a
// purchase.
std::vector<InventoryItem>& UcShopItemStateBase::Inventory() {
    auto& items = GlobalProperties::player->playerSavData.vecInventoryItemn;
    if (!items) items.emplace();
    return *items;
}

std::vector<std::shared_ptr<BtCommandBase>> UcShopItemStateBase::StateButtons(
    Ludora::IPackAssets& asset, int count, std::function<void(int)> onTap) {
    const auto atlas = asset.GetTextureAtlas("UiCom");
    std::vector<std::shared_ptr<BtCommandBase>> buttons;
    // The count is capped at the size of the table. A count of 3 leaves out the equip button, and
    // each button keeps its own copy of onTap and of its index.
    for (int i = 0; i < count && i < kStateCount; ++i)
        buttons.push_back(std::make_shared<ButtonTexture>([onTap, i] { onTap(i); },
                                                          requireTexture(*atlas, kStateButtons[i])));
    return buttons;
}

void UcShopItemStateBase::PlaySound(Ludora::IPackAssets& asset, std::string_view name) {
    asset.GetSfx(name)->play(SavedVolumeSfx());
}

void UcShopItemStateBase::TapLocked() {
    Track("Loked");
    PlaySound("Bt_Lock_Mp3_Sfx");
}

void UcShopItemStateBase::PayAndTakeEquipped() {
    // Does not compare balance and price; it relies on the buy button showing only when the coins
    // suffice. With 150 coins and a price of 100, the coin event sees 50 coins and no entry, so
    // the row turns to Locked until the caller refreshes it after the entry is added.
    GlobalProperties::player->SubStractCoins(_price);
    Inventory().push_back({_idShopItem, std::string(InventoryItemState::Equiped), _shopItemType});
}

void UcShopItemStateBase::Track(std::string_view action) const {
    GAnaliticsWrapper::TrackEventInventoryShop(action, _shopItemType, _itemName);
}

}  // namespace Vx
