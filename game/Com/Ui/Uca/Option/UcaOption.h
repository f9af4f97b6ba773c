#pragma once
// The options panel: sound volumes, promotional codes, and the versions and credits, on three
// tabs. It slides down from above the screen; its close button hides it through the scene's
// one-visible group; the profile is written when it has finished closing. The tab selected stays
// as the player left it.
#include <memory>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Option/ListCheatCode.h"
#include "game/Com/Ui/Uca/Option/ListInfo.h"
#include "game/Com/Ui/Uca/Option/ListSound.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

class UcaOption : public UcaVx {
  public:
    static constexpr std::string_view kViewName = "Option";

    // Nothing is owned; the pack outlives the panel. The builder adds the panel to the layer.
    UcaOption(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi);

    // Writes the view name, sends the screen view, then appears with the veil.
    void Appears(std::any data = {}) override;

    ui::TabBar& tabBar() { return *_frame.tabBar; }
    ButtonTexture& btClose() { return *_frame.btClose; }
    PanelBase& panelBase() { return *_frame.panelBase; }
    ListSound& listSound() { return *_listSound; }
    ListCheatCode& listCheatCode() { return *_listCheatCode; }
    ListInfo& listInfo() { return *_listInfo; }
    // In tab order; only the selected tab's is visible.
    const std::vector<std::shared_ptr<display::DisplayObject>>& lists() const { return _lists; }

  protected:
    // Saves the profile, then completes as the base does.
    void Dissapears_OnComplete(std::any data = {}) override;

  private:
    void OnTabChange();

    Ludora::IPackAssets* _asset;
    MenuPanelFrame _frame;
    std::shared_ptr<ListSound> _listSound;
    std::shared_ptr<ListCheatCode> _listCheatCode;
    std::shared_ptr<ListInfo> _listInfo;
    std::vector<std::shared_ptr<display::DisplayObject>> _lists;
};

}  // namespace Vx
