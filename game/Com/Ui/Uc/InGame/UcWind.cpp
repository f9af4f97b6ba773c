#include "game/Com/Ui/Uc/InGame/UcWind.h"

#include "game/Com/Ui/ControlTheme/ThemeTextures.h"

namespace Vx {

UcWind::UcWind(const display::TextureAtlas& uiInGame, Ludora::LuPhysic* luPhysic)
    : _luPhysic(luPhysic),
      _wind(requireTexture(uiInGame, "WindVisualitor")),
      _calm(requireTexture(uiInGame, "WindVisualitorNone")) {
    _disc = std::make_shared<display::Image>(requireTexture(uiInGame, "CircleTransparent"));
    addChild(_disc);
    _arrow = std::make_shared<display::Image>(_calm);
    // Turned about its own centre, which sits on the disc's.
    _arrow->setPivotX(_arrow->quadWidth() / 2);
    _arrow->setPivotY(_arrow->quadHeight() / 2);
    _arrow->setPosition(_disc->quadWidth() / 2, _disc->quadHeight() / 2);
    addChild(_arrow);
    setTouchable(false);
    if (_luPhysic) _luPhysic->listEntity.push_back(this);
}

void UcWind::setGravityForce(double value) {
    _gravityForce = value;
    Redraw();
}

void UcWind::setWindForce(double value) {
    _windForce = value;
    Redraw();
}

void UcWind::Redraw() {
    if (!_luPhysic) return;
    // Exactly 0 only: a straight vertical wind keeps a tiny horizontal part and shows as wind.
    _arrow->setTexture(_luPhysic->windForce() != 0 ? _wind : _calm);
    _arrow->setRotation(_luPhysic->worldForceAngleRad());
}

void UcWind::dispose() {
    if (_luPhysic) std::erase(_luPhysic->listEntity, static_cast<Ludora::ILuPhysicEntity*>(this));
    _luPhysic = nullptr;
    display::Sprite::dispose();
}

}  // namespace Vx
