/*
 * Wraps the score list in a menu panel with a single tab. The constructor sizes the list from the
 * panel's measured frame and leaves the panel hidden. The list gets its content in Appears, so
 * each opening reads the connection state afresh and may start a new load.
 */
#include "game/Com/Ui/Uca/Leaderboard/UcaLeaderboard.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"

namespace Vx {

UcaLeaderboard::UcaLeaderboard(Ludora::IPackAssets* asset, Ludora::LuScene* scene, display::Sprite*)
    : UcaVx(scene),
      _packAsset(asset),
      _frame(*this, *asset, "Ico_LeaderboardAndTrophee", {"Ico_Friends"},
             MenuPanelCloseCommand(*this, scene, *asset)) {
    _frame.tabBar->addEventListener(display::events::Change, [this](display::Event&) {
        PlayInterfaceSound(*_packAsset, InterfaceSound::In);
    });
    _frame.tabBar->setSelectedIndex(0);
    const display::Rectangle frame = _frame.panelBase->getBounds(_frame.panelBase.get());
    _listLeaderBoardScore = std::make_shared<ListLeaderBoardScore>(frame.width, frame.height, asset);
    _frame.panelBase->body->addChild(_listLeaderBoardScore);
    SetMenuPanelPlaces(*this);
    SetHideProperties();
}

void UcaLeaderboard::Appears(std::any data) {
    TrackSceneView(kViewName);
    // By now a shared_ptr owns the list, which its asynchronous loading relies on.
    _listLeaderBoardScore->Refresh();
    UcaVx::Appears(std::move(data));
}

}  // namespace Vx
