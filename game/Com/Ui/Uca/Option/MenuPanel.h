#pragma once
// What the menu panels (shop, options, statistics, friends' leaderboard) share: their frame, their
// place on the screen, their close command, their button sounds and the scene context their views
// and clicks are written into.
//
// The frame: a PanelBase; the close button "Comp_Lu_ButtonBack" beside the frame's right edge,
// level with the header's top; the header icon centred in a square as high as the header at its
// left end; right of it a tab bar of icon tabs (grey when idle or pressed, red when selected).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Bll/Model/Game/SceneContext.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uc/Com/PanelBase.h"
#include "platform/ui/TabBar.h"

namespace Ludora {
class LuScene;
}

namespace Vx {

struct UiSound {
    static constexpr std::string_view In = "Bt_In_Mp3_Sfx";
    static constexpr std::string_view Out = "Bt_Out_Mp3_Sfx";
    static constexpr std::string_view Lock = "Bt_Lock_Mp3_Sfx";
    static constexpr std::string_view Buy = "Bt_Buy_Mp3_Sfx";
};

// Plays one of the pack's sounds at the saved effects volume.
void PlayInterfaceSound(Ludora::IPackAssets& asset, std::string_view name);

// Shows the list at `index` and hides the others; an index outside them hides them all.
template <class Lists>
void ShowOnlyList(const Lists& lists, int index) {
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setVisible(static_cast<int>(i) == index);
}

struct MenuPanelFrame {
    // The shop's bar of three tabs, which every menu panel shares.
    static constexpr double kTabWidth = CssSize::Shop_TabBarWidth / 3;
    static constexpr double kTabHeight = CssSize::Shop_TabBarHeight;

    // Builds the parts into `panel`. `onClose` is the close button's command.
    MenuPanelFrame(display::DisplayObjectContainer& panel, Ludora::IPackAssets& asset,
                   std::string_view headerIcon, const std::vector<std::string_view>& tabIcons,
                   std::function<void()> onClose);

    double bodyWidth() const;
    double bodyHeight() const;

    std::shared_ptr<PanelBase> panelBase;
    std::shared_ptr<ButtonTexture> btClose;
    std::shared_ptr<ui::TabBar> tabBar;
};

// Shown at the top of the screen, centred and moved 40 to the right; hidden just above the top
// edge. Fills the panel's display and hide sets (x and y) from its current size.
void SetMenuPanelPlaces(Ludora::LuUcA& panel);

// The close command of a menu panel: the scene's one-visible group hides the panel (a scene that is
// no game-world scene has none: the panel just disappears), then the "out" sound plays.
std::function<void()> MenuPanelCloseCommand(Ludora::LuUcA& panel, Ludora::LuScene* scene,
                                            Ludora::IPackAssets& asset);

// The profile written at the end of a close. A failed write is logged under `source`: the close
// completes whatever happens to the file.
void SaveProfileAfterClose(std::string_view source);

}  // namespace Vx
