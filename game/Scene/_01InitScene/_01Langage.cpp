/*
 * Builds the whole page in its constructor, back to front: sea background, a half-transparent
 * white band across the middle, then a group with the title and the flags. It takes its pictures
 * from the hub's pack, so the hub must exist first. Choosing a language is left to the flag
 * control.
 */
#include "game/Scene/_01InitScene/_01Langage.h"

#include "framework/Core/Asset/AbstractAssetEmb.h"
#include "framework/Core/LuLudora.h"
#include "game/Bll/Bll.h"
#include "game/Com/Ui/Uc/Com/UcTitleView.h"
#include "game/Gll/Entity/Backrgound/SeaBlueBackground.h"
#include "game/Global/GlobalProperties.h"
#include "platform/display/Quad.h"

namespace Vx {
namespace {
constexpr double kBandHeight = 344, kBandAlpha = 0.5, kTitleGap = 8;
}

_01Langage::_01Langage() {
    Ludora::AbstractAssetEmb& asset = *GlobalProperties::bll->assetGame();
    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    auto background = std::make_shared<display::Sprite>();
    (void)SeaBlueBackground(asset, *background);
    addChild(background);

    auto band = std::make_shared<display::Quad>(w, kBandHeight, 0xFFFFFF);
    band->setAlpha(kBandAlpha);
    band->setY((h - kBandHeight) / 2);
    addChild(band);

    auto group = std::make_shared<display::Sprite>();
    ucLangageSelect = std::make_shared<UcLangageSelect>(asset);
    auto title = std::make_shared<UcTitleView>("Select your Langage :", *asset.GetTextureAtlas("UiCom"));
    // The wider of the two sets the group's width and the other is centred in it: a title 400 wide
    // over flags 300 wide puts the flags at x = 50.
    const double groupW = std::max(title->width(), ucLangageSelect->width());
    title->setX((groupW - title->width()) / 2);
    ucLangageSelect->setPosition((groupW - ucLangageSelect->width()) / 2, title->height() + kTitleGap);
    group->addChild(title);
    group->addChild(ucLangageSelect);
    // Measured after both children are in, so the group's size covers them.
    group->setPosition((w - group->width()) / 2, (h - group->height()) / 2);
    addChild(group);
}

}  // namespace Vx
