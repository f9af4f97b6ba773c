/*
 * Stacks the boxes of one statistics tab in a scrolling list. The level name decides once, at
 * construction, which figures box is made, and refresh then goes by whichever of the two pointers
 * is set.
 */
#include "game/Com/Ui/Uca/Stat/ListStat.h"

#include "game/Com/Ui/Uca/Option/UcDarkCard.h"

namespace Vx {

// The boxes copy the member `_levelFullname`, which is declared before them and so initialised
// first; the parameter has been moved from by then.
ListStat::ListStat(double width, double height, Ludora::IPackAssets* asset, std::string levelFullname)
    : ScrollContainer(width, height),
      _levelFullname(std::move(levelFullname)),
      _bestScoreInfo(std::make_shared<BestScoreInfo>(asset, _levelFullname)),
      _bestScoreButton(std::make_shared<BestScoreButton>(asset, _levelFullname)) {
    setLayout(MenuListLayout());
    addItem(_bestScoreInfo);
    addItem(_bestScoreButton);
    if (_levelFullname == kSurvivalGlobal) {
        _carrerStat = std::make_shared<CarrerStat>(asset);
        addItem(_carrerStat);
    } else {
        _bestScoreStat = std::make_shared<BestScoreStat>(asset, _levelFullname);
        addItem(_bestScoreStat);
    }
}

void ListStat::refresh() {
    if (_carrerStat) _carrerStat->refresh();
    if (_bestScoreStat) _bestScoreStat->refresh();
    _bestScoreInfo->refresh();
}

}  // namespace Vx
