#pragma once
// The statistics panel: a career tab over every survival level and one tab per level. It opens on
// the tab of the scene's party (the career tab at home) with every tab refreshed from the profile;
// its close button hides it through the scene's one-visible group, though it is no member of it;
// the profile is written when it has finished closing. While it is open the scene's view name is
// the shown tab's, so the clicks sent from it name the tab.
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Com/Ui/Uca/Stat/ListStat.h"
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

class UcaStat : public UcaVx {
  public:
    static constexpr std::string_view kViewName = "StatMain";

    struct Tab {
        std::string_view icon, levelFullname, subView, component, partyLevel;
    };
    static const std::vector<Tab>& Tabs();

    // `scene`: the game-world scene that owns the panel. Nothing is owned; the builder adds the
    // panel to the layer.
    UcaStat(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi);

    void Appears(std::any data = {}) override;

    ui::TabBar& tabBar() { return *_frame.tabBar; }
    ButtonTexture& btClose() { return *_frame.btClose; }
    PanelBase& panelBase() { return *_frame.panelBase; }
    const std::vector<std::shared_ptr<ListStat>>& vecTab() const { return _vecTab; }
    const std::string& subViewStr() const { return _subViewStr; }

  protected:
    // Saves the profile, then completes as the base does.
    void Dissapears_OnComplete(std::any data = {}) override;

  private:
    void OnTabChange();
    void DisplayTab(int index);

    Ludora::IPackAssets* _asset;
    MenuPanelFrame _frame;
    std::vector<std::shared_ptr<ListStat>> _vecTab;
    std::string _subViewStr;
};

}  // namespace Vx
