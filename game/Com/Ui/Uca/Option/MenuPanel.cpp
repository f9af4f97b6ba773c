/*
 * Assembles the frame that menu panels share and supplies their places, close command and final
 * save. A panel builds its MenuPanelFrame first, fills the body with content sized by bodyWidth()
 * and bodyHeight(), and calls SetMenuPanelPlaces() once its children are in, because the places
 * come from its bounds. The close command only starts the hiding; saving is a separate call for
 * the panel to make when it has closed.
 */
#include "game/Com/Ui/Uca/Option/MenuPanel.h"

#include "framework/Core/LuLudora.h"
#include "game/Bll/Bll.h"
#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Dal/Com/Guarded.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

MenuPanelFrame::MenuPanelFrame(display::DisplayObjectContainer& panel, Ludora::IPackAssets& asset,
                               std::string_view headerIcon, const std::vector<std::string_view>& tabIcons,
                               std::function<void()> onClose) {
    const auto uiCom = asset.GetTextureAtlas("UiCom");
    const double headerH = CssSize::PanelBase_HeaderHeight;
    btClose =
        std::make_shared<ButtonTexture>(std::move(onClose), requireTexture(*uiCom, "Comp_Lu_ButtonBack"));
    panelBase = std::make_shared<PanelBase>();
    panel.addChild(panelBase);
    btClose->setPosition(CssSize::PanelBaseWidth, 0);
    panel.addChild(btClose);

    panelBase->header->addChild(
        std::make_shared<ImageQuadCentered>(requireTexture(*uiCom, headerIcon), headerH, headerH));
    std::vector<display::TexturePtr> icons;
    for (std::string_view name : tabIcons) icons.push_back(requireTexture(*uiCom, name));
    // The bar grows with the number of icons, so each tab keeps the width of a third of the shop's
    // bar. The width is worked out from `icons` before the vector is moved into the bar's own
    // parameter.
    tabBar = std::make_shared<ui::TabBar>(kTabWidth * static_cast<double>(icons.size()), kTabHeight,
                                          std::move(icons),
                                          ui::SkinColors{CssColor::Gray, CssColor::Gray, CssColor::Red});
    tabBar->setPosition(headerH, (headerH - kTabHeight) / 2);
    panelBase->header->addChild(tabBar);
}

double MenuPanelFrame::bodyWidth() const {
    return CssSize::PanelBaseWidth;
}

double MenuPanelFrame::bodyHeight() const {
    // Never negative, even when the game is lower than the header.
    return std::max(0.0, Ludora::LuLudora::gameHeight() - CssSize::PanelBase_HeaderHeight);
}

void SetMenuPanelPlaces(Ludora::LuUcA& panel) {
    const display::Rectangle own = panel.getBounds(&panel);
    // Subtracting own.x and own.y makes up for content that does not start at the panel's origin.
    // With a game 800 wide and bounds from -10 with width 700, x is 50 + 10 + 40 = 100, which puts
    // the left edge at 90.
    const double x = (Ludora::LuLudora::gameWidth() - own.width) / 2 - own.x + 40;
    const double gameH = Ludora::LuLudora::gameHeight();
    panel.DisplayProperties["x"] = panel.HideProperties["x"] = x;
    panel.DisplayProperties["y"] = (gameH - own.height) / 2 - own.y;
    // Puts the bottom edge exactly at 0: bounds from 0 with height 600 give y = -600. Since x is
    // the same in both sets, the panel moves only vertically.
    panel.HideProperties["y"] = -own.height - own.y;
}

std::function<void()> MenuPanelCloseCommand(Ludora::LuUcA& panel, Ludora::LuScene* scene,
                                            Ludora::IPackAssets& asset) {
    // The panel and the pack are held by reference and the scene by plain pointer, so all must
    // still exist when the command runs. A null scene fails the cast and takes the plain
    // Dissapears() branch.
    return [&panel, scene, &asset] {
        if (auto* world = dynamic_cast<BaseGameSc*>(scene))
            world->luUcaManagerOneOfAllVisible.doDisparition(panel);
        else
            panel.Dissapears();
        PlayInterfaceSound(asset, InterfaceSound::Out);
    };
}

void SaveProfileAfterClose(std::string_view source) {
    Guarded(source, [] {
        if (GlobalProperties::bll) GlobalProperties::bll->SavPlayerdata_Local();
    });
}

}  // namespace Vx
