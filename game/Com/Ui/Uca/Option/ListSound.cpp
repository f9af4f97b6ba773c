/*
 * Builds the two volume rows of the sound tab and applies their button clicks. A click goes
 * through plus() or minus() to step(), which writes the new volume into the profile's settings and
 * then reads it back through volume() for the bar and the asset manager. Both rows work on the
 * same settings object of the current player, each on the one field its Kind points at.
 */
#include "game/Com/Ui/Uca/Option/ListSound.h"

#include <algorithm>
#include <cmath>

#include "framework/Core/Asset/IAssetManager.h"
#include "framework/Core/Asset/Sfx.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {
namespace {
constexpr double kBarWidth = 190, kBarHeight = 20;
constexpr int kBarInset = 2;
constexpr double kButtonScale = 0.8;

// Null without a player. A profile that has no settings yet gets default ones here, so even a read
// through volume() creates them. The pointer leads into the profile, so callers fetch it for each
// use and do not keep it.
GameSettings* settings() {
    if (!GlobalProperties::player) return nullptr;
    auto& s = GlobalProperties::player->playerSavData.gameSettings;
    if (!s) s.emplace();
    return &*s;
}
}  // namespace

const SoundRow::Kind SoundFx::kKind{"Sound Fx", &GameSettings::VolumeSfx, Ludora::SoundType::Sfx};
const SoundRow::Kind SoundAmb::kKind{"Sound Amb", &GameSettings::VolumeAmb, Ludora::SoundType::Amb};

SoundRow::SoundRow(const Kind& kind, Ludora::IPackAssets* asset)
    : UcShopItemBaseCenter(std::string(kind.title),
                           requireTexture(*asset->GetTextureAtlas("UiCom"), "Ico_Sound")),
      _kind(kind),
      _asset(asset) {
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    AddLabel(*this, LabelStyleType::UiPanel_ShopItem_Title, std::string(kind.title), kTextX, 14);

    _bar = std::make_shared<ProgressBar2Quad>(1, CssColor::White, 1, CssColor::Red, kBarHeight, kBarWidth,
                                              kBarInset);
    _bar->setPosition(kTextX, 72);
    _bar->setValue(volume());
    addChild(_bar);

    const auto circle = requireTexture(*uiCom, "Comp_Lu_ButtonBackButtonCircle");
    _btMinus = std::make_shared<ButtonIco>([this] { minus(); }, requireTexture(*uiCom, "Ico_Minus"), circle);
    _btPlus = std::make_shared<ButtonIco>([this] { plus(); }, requireTexture(*uiCom, "Ico_Plus"), circle);
    const double side = circle->width() * kButtonScale;
    for (auto* button : {_btMinus.get(), _btPlus.get()}) button->setScale(kButtonScale);
    // Placed from the right: plus ends 12 before the card's edge, and minus ends 8 before plus.
    // The scaled side counts: a circle 50 wide takes 40, so minus starts 48 left of plus.
    _btPlus->setPosition(CssSize::Shop_ItemBaseWidth - 12 - side, (CssSize::Shop_ItemBaseHeight - side) / 2);
    _btMinus->setPosition(_btPlus->x() - 8 - side, _btPlus->y());
    addChild(_btMinus);
    addChild(_btPlus);
}

double SoundRow::volume() const {
    const GameSettings* s = settings();
    return s ? s->*_kind.setting : 1.0;
}

// Without a profile nothing is stored, but the bar and the manager are still set to 1 and the
// sound still plays.
void SoundRow::step(double delta) {
    if (GameSettings* s = settings()) {
        // Rounded so that steps from a round volume land exactly on 0 and 1, not a hair off.
        const double stepped = std::round((s->*_kind.setting + delta) * 1e6) / 1e6;
        // The clamp can cut a step short: from 0.9, plus gives 1.1 and stores 1, and the next
        // minus gives 0.8, not 0.9.
        s->*_kind.setting = std::clamp(stepped, 0.0, 1.0);
    }
    _bar->setValue(volume());
    if (auto* manager = dynamic_cast<Ludora::IAssetManager*>(_asset))
        manager->SetVolume(volume(), _kind.soundKind);
    PlayInterfaceSound(*_asset, delta > 0 ? InterfaceSound::In : InterfaceSound::Out);
}

ListSound::ListSound(double width, double height, Ludora::IPackAssets* asset)
    : ScrollContainer(width, height),
      _soundFx(std::make_shared<SoundFx>(asset)),
      _soundAmb(std::make_shared<SoundAmb>(asset)) {
    setLayout(MenuListLayout());
    addItem(_soundFx);
    addItem(_soundAmb);
}

}  // namespace Vx
