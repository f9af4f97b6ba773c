/*
 * Puts a row of coloured tabs over bodies that share one place, and shows one body at a time. The
 * constructor builds the row, creates the bodies from the pools, plane and scene it is given,
 * places them under the row and opens the first. A tab press then passes its index to DisplayBody.
 */
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"

#include <cstdint>
#include <string_view>

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/Uc/Debug/UcCollectableDbg.h"
#include "game/Com/Ui/Uc/Debug/UcEnnemiesDbg.h"
#include "game/Com/Ui/Uc/Debug/UcPlaneDbg.h"
#include "game/Com/Ui/Uc/Debug/UcSpaceDbg.h"
#include "game/Com/Ui/Uc/Debug/UcUiDbg.h"

namespace Vx {
namespace {

struct Tab {
    std::string_view label;
    std::uint32_t color;  // also the colour of every button of its body
};

// Row i opens _vecBody[i], so a new tab needs its body at the same position in the constructor's
// list.
constexpr Tab kTabs[] = {
    {"Collectables", 0x0000FF}, {"Ennemies", 0xFF0000}, {"Space", 0x00FF00},
    {"Plane", 0x000000},        {"Ui", 0x999999},
};

}  // namespace

UcGameSimuDbg::UcGameSimuDbg(Ludora::Pool* poolMissileChain, Ludora::Pool* poolMissile,
                             Ludora::Pool* poolCollectable, Ludora::Pool* poolMine,
                             Ludora::Pool* poolLaserGun, Ludora::Pool* poolAsteroidBig,
                             Ludora::Pool* poolAsteroidSmall, HeroPlane* plane, BaseGameSc* scene)
    : _tabRow(MakeDbgButtonGroup(Ludora::LuLudora::gameWidth() / 2.0, 0)) {
    for (std::size_t i = 0; i < std::size(kTabs); ++i)
        AddDbgButton(*_tabRow, std::string(kTabs[i].label), kTabs[i].color, [this, i] { DisplayBody(i); });
    addChild(_tabRow);
    _vecBody = {std::make_shared<UcCollectableDbg>(poolCollectable),
                std::make_shared<UcEnnemiesDbg>(poolMissileChain, poolMissile, poolMine, poolLaserGun,
                                                poolAsteroidBig, poolAsteroidSmall),
                std::make_shared<UcSpaceDbg>(scene), std::make_shared<UcPlaneDbg>(plane),
                std::make_shared<UcUiDbg>(scene)};
    // Laid out now because the bodies' y is the row's height, which was given as 0 and so depends
    // on how the buttons wrap.
    _tabRow->validate();
    const double underTabs = _tabRow->getBounds(this).height;
    for (const auto& body : _vecBody) {
        body->setY(underTabs);
        addChild(body);
    }
    DisplayBody(0);
}

void UcGameSimuDbg::DisplayBody(std::size_t index) {
    // Hides all bodies first, so an index past the end would leave none shown.
    for (const auto& body : _vecBody) body->setVisible(false);
    if (index < _vecBody.size()) _vecBody[index]->setVisible(true);
}

}  // namespace Vx
