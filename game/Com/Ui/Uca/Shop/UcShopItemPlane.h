#pragma once
// A row of the plane list: picture, name, the hearts strip and the speed and turn bars, price and
// the state button. Exactly one plane is equipped: buying or equipping a plane equips it alone and
// re-fits the current scene's hero plane at once; the equipped plane's button changes nothing.
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Ico.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemStateBase.h"

namespace Vx {

class ListPlane;

class UcShopItemPlane : public UcShopItemStateBase {
  public:
    // The bars' scales: empty at the offset, full at 6.
    static constexpr double kSpeedOffset = 2.95, kTurnOffset = 2, kGaugeFull = 6;
    static constexpr int kHeartSlots = 6;

    // Speed step in units per frame, turn step in degrees per frame. `listPlane` holds the row and
    // outlives it.
    UcShopItemPlane(std::string name, display::TexturePtr picture, std::string entityType, int hearts,
                    double speedStep, double turnStep, std::int32_t price, Ludora::IPackAssets* asset,
                    std::string state, std::int32_t idShopItem, std::string shopItemType,
                    ListPlane* listPlane);

    void refreshComp() { refreshButtonMultiState(); }
    const std::string& entityType() const { return _entityType; }
    const ProgressBar2Ico& heartStrip() const { return *_heartStrip; }
    const ProgressBar2Quad& speedBar() const { return *_speedBar; }
    const ProgressBar2Quad& turnBar() const { return *_turnBar; }

  protected:
    void OnTap(int index) override;

  private:
    void AddGauges(Ludora::IPackAssets& asset, int hearts, double speedStep, double turnStep);
    // The hero plane takes this type, every plane entry but this one's becomes "Buyed", and every
    // plane row follows.
    void EquipThisPlane();

    std::string _entityType;
    ListPlane* _listPlane;
    std::shared_ptr<ProgressBar2Ico> _heartStrip;
    std::shared_ptr<ProgressBar2Quad> _speedBar, _turnBar;
};

}  // namespace Vx
