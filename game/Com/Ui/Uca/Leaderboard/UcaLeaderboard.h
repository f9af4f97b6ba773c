#pragma once
// The friends' leaderboard panel: the player's social-network friends who play, with rank,
// picture, name and score, and a button inviting more. Every game-world scene builds it hidden and
// registers it in its one-visible group; no control of the game opens it. Closing saves nothing.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Leaderboard/ListLeaderBoardScore.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

class UcaLeaderboard : public UcaVx {
  public:
    static constexpr std::string_view kViewName = "LeaderBoard";

    // Nothing is owned; the pack outlives the panel. The builder adds the panel to the layer.
    UcaLeaderboard(Ludora::IPackAssets* asset, Ludora::LuScene* scene, display::Sprite* layoutUi);

    // Writes the view name, sends the screen view, refreshes the list, then appears.
    void Appears(std::any data = {}) override;

    ui::TabBar& tabBar() { return *_frame.tabBar; }
    ButtonTexture& btClose() { return *_frame.btClose; }
    PanelBase& panelBase() { return *_frame.panelBase; }
    ListLeaderBoardScore& listLeaderBoardScore() { return *_listLeaderBoardScore; }

  private:
    Ludora::IPackAssets* _packAsset;
    MenuPanelFrame _frame;
    std::shared_ptr<ListLeaderBoardScore> _listLeaderBoardScore;
};

}  // namespace Vx
