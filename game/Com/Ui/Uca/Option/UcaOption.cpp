/*
 * Puts the three option lists into the shared menu frame and switches between them by tab. All
 * three are built at once and stay in the body; a tab change only alters which one is visible. The
 * volume rows change the profile in memory, and the end of the closing is where this panel writes
 * it out.
 */
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"

namespace Vx {

UcaOption::UcaOption(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite*)
    : UcaVx(scene),
      _asset(asset),
      _frame(*this, *asset, "Ico_Option", {"Ico_Sound", "Ico_Debug", "Ico_Info"},
             MenuPanelCloseCommand(*this, scene, *asset)) {
    const double w = _frame.bodyWidth(), h = _frame.bodyHeight();
    _listSound = std::make_shared<ListSound>(w, h, asset);
    _listCheatCode = std::make_shared<ListCheatCode>(w, h, asset);
    _listInfo = std::make_shared<ListInfo>(w, h, asset);
    // The order must match the frame's tab icons, since the tab index picks the list. Filled
    // before the listener is added, because OnTabChange() reads it.
    _lists = {_listSound, _listCheatCode, _listInfo};
    for (const auto& list : _lists) _frame.panelBase->body->addChild(list);
    _frame.tabBar->addEventListener(display::events::Change, [this](display::Event&) { OnTabChange(); });
    _frame.tabBar->setSelectedIndex(0);
    ShowOnlyList(_lists, 0);
    // Comes after the lists are in, since the places are computed from the panel's bounds.
    SetMenuPanelPlaces(*this);
    SetHideProperties();
}

void UcaOption::Appears(std::any data) {
    TrackSceneView(kViewName);
    UcaVx::Appears(std::move(data));
}

void UcaOption::Dissapears_OnComplete(std::any data) {
    SaveProfileAfterClose("UcaOption");
    UcaVx::Dissapears_OnComplete(std::move(data));
}

void UcaOption::OnTabChange() {
    PlayInterfaceSound(*_asset, InterfaceSound::In);
    ShowOnlyList(_lists, _frame.tabBar->selectedIndex());
}

}  // namespace Vx
