#pragma once
// One statistics tab: the level's best score, the game-service buttons, then the career figures
// (career tab, "Survival_Global") or the figures of the level's best game (a level tab).
#include <memory>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Stat/BestScoreButton.h"
#include "game/Com/Ui/Uca/Stat/StatBoxes.h"
#include "platform/ui/ScrollContainer.h"

namespace Vx {

class ListStat : public ui::ScrollContainer {
  public:
    // `asset` is not owned.
    ListStat(double width, double height, Ludora::IPackAssets* asset, std::string levelFullname);

    // Rewrites the boxes from the profile as it is now; the buttons stay as they are.
    void refresh();

    const std::string& levelFullname() const { return _levelFullname; }
    BestScoreInfo& bestScoreInfo() { return *_bestScoreInfo; }
    BestScoreButton& bestScoreButton() { return *_bestScoreButton; }
    // Null on the tab that does not show it.
    CarrerStat* carrerStat() { return _carrerStat.get(); }
    BestScoreStat* bestScoreStat() { return _bestScoreStat.get(); }

  private:
    std::string _levelFullname;
    std::shared_ptr<BestScoreInfo> _bestScoreInfo;
    std::shared_ptr<BestScoreButton> _bestScoreButton;
    std::shared_ptr<CarrerStat> _carrerStat;
    std::shared_ptr<BestScoreStat> _bestScoreStat;
};

}  // namespace Vx
