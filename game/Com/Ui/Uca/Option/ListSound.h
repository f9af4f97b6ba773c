#pragma once
// The options' first tab: the effects row above the ambience row. Each row shows its volume of the
// profile's settings on a bar and steps it by 0.2 between 0 and 1 with its minus and plus buttons;
// the pack's sounds of the row's kind take the new volume at once (those playing change at once).
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/ControlBase/ButtonIco.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Com/Ui/Uca/Shop/UcShopItemBaseCenter.h"
#include "game/Gll/GameConfig/GameSettings.h"
#include "platform/ui/ScrollContainer.h"

namespace Vx {

// One volume row, on the card of the shop's rows. The setting lives in the profile (GameSettings);
// the row keeps no copy of it.
class SoundRow : public UcShopItemBaseCenter {
  public:
    static constexpr double kStep = 0.2;

    struct Kind {
        std::string_view title;
        double GameSettings::*setting;
        std::string_view soundKind;  // the key given to IAssetManager::SetVolume
    };

    // `asset` is not owned and outlives the row.
    SoundRow(const Kind& kind, Ludora::IPackAssets* asset);

    void plus() { step(+kStep); }
    void minus() { step(-kStep); }
    // The profile's volume of the row's kind (1 without a profile).
    double volume() const;

    ProgressBar2Quad& bar() { return *_bar; }
    ButtonIco& btMinus() { return *_btMinus; }
    ButtonIco& btPlus() { return *_btPlus; }

  private:
    void step(double delta);

    Kind _kind;
    Ludora::IPackAssets* _asset;
    std::shared_ptr<ProgressBar2Quad> _bar;
    std::shared_ptr<ButtonIco> _btMinus, _btPlus;
};

class SoundFx : public SoundRow {
  public:
    static const Kind kKind;
    explicit SoundFx(Ludora::IPackAssets* asset) : SoundRow(kKind, asset) {}
};

class SoundAmb : public SoundRow {
  public:
    static const Kind kKind;
    explicit SoundAmb(Ludora::IPackAssets* asset) : SoundRow(kKind, asset) {}
};

class ListSound : public ui::ScrollContainer {
  public:
    ListSound(double width, double height, Ludora::IPackAssets* asset);

    SoundFx& soundFx() { return *_soundFx; }
    SoundAmb& soundAmb() { return *_soundAmb; }

  private:
    std::shared_ptr<SoundFx> _soundFx;
    std::shared_ptr<SoundAmb> _soundAmb;
};

}  // namespace Vx
