/*
 * Shows a plane's life as hearts built once, after which Update compares the plane with the last
 * values shown and swaps textures and visibility only on a difference.
 */
#include "game/Com/Ui/Uc/InGame/UcLife.h"

#include <algorithm>

#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"

namespace Vx {
namespace {
constexpr double kGap = 2;

// The data never gives more than six; anything outside shows as the nearest slot count.
int slots(int n) {
    return std::clamp(n, 0, UcLife::kSlots);
}
}  // namespace

UcLife::UcLife(Ludora::LuScene* scene, const display::TextureAtlas& uiInGame, const HeroPlane* plane)
    : UcInGameElement(scene),
      _plane(plane),
      _full(requireTexture(uiInGame, "Heart1")),
      _empty(requireTexture(uiInGame, "Heart0")) {
    double x = 0;
    for (auto& heart : _hearts) {
        heart = std::make_shared<display::Image>(_full);
        heart->setX(x);
        x += heart->quadWidth() + kGap;
        addChild(heart);
    }
}

void UcLife::setLife(int n) {
    for (auto& heart : _hearts) heart->setTexture(_empty);
    for (int i = 0; i < slots(n); ++i) _hearts[static_cast<std::size_t>(i)]->setTexture(_full);
    // Kept unclamped, so that Update compares like with like: a life of 8 fills six hearts once,
    // whereas a stored 6 would differ from 8 and redraw every frame.
    _life = n;
}

void UcLife::setMaxLife(int m) {
    // Leaves _life at m, so the next Update redraws a plane holding less.
    setLife(m);
    for (auto& heart : _hearts) heart->setVisible(false);
    for (int i = 0; i < slots(m); ++i) _hearts[static_cast<std::size_t>(i)]->setVisible(true);
    _maxLife = m;
}

void UcLife::Update() {
    if (!_plane) return;
    if (_plane->life() != _life) setLife(_plane->life());
    if (_plane->maxLife() != _maxLife) setMaxLife(_plane->maxLife());
}

}  // namespace Vx
