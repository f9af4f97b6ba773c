/*
 * Shows a warning picture for an enemy type, turned towards a target, and lets it fade and shrink
 * away. The object is built once, hidden, and can then be reused: ConfigEntity picks the picture,
 * PlaceOnGame the position, and SetBornProperties shows it and starts the tween, whose completion
 * calls SetDieProperties.
 */
#include "game/Gll/GameMaster/Placer/AlertEnnemy.h"

#include <algorithm>
#include <cctype>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "framework/LuTools/LuMath.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Gll/ObjUtil/SceneList.h"

namespace Vx {
namespace {

// Only the characters of `type` are raised to upper case, so kBlack must stay in capitals. The
// cast is needed because toupper is undefined for negative values.
bool containsBlack(std::string_view type) {
    constexpr std::string_view kBlack = "BLACK";
    auto it = std::search(type.begin(), type.end(), kBlack.begin(), kBlack.end(),
                          [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
    return it != type.end();
}

}  // namespace

AlertEnnemy::AlertEnnemy(Ludora::IPackAssets* assetPack, Ludora::LuScene*,
                         std::shared_ptr<display::Sprite> layer, std::string_view entityType,
                         display::Juggler* juggler, std::shared_ptr<display::DisplayObject> target,
                         Ludora::LuScene* scene)
    : _sprite(std::make_shared<display::Sprite>()),
      _tween(std::make_shared<display::Tween>(nullptr, 1.0)),
      _juggler(juggler),
      _assetPack(assetPack),
      _atlas(assetPack->GetTextureAtlas("Ennemies")),
      _target(std::move(target)),
      _scene(scene) {
    // Room for the longest type, so that no configuration during play allocates.
    _entityType.reserve(32);
    if (layer) layer->addChild(_sprite);
    ConfigEntity(entityType);
    SetDieProperties();
}

AlertEnnemy::~AlertEnnemy() {
    // The juggler shares the tween, whose handler holds `this`; left there, it could complete and
    // call into a destroyed object.
    if (_juggler) _juggler->remove(_tween.get());
}

void AlertEnnemy::ConfigEntity(std::string_view entityType) {
    _entityType = entityType;
    // Sounds at configuration, not at birth, and before the picture is looked up, so a black type
    // without a picture is heard too.
    if (containsBlack(entityType)) _assetPack->GetSfx("Alarm_Mp3_Sfx")->play(SavedVolumeSfx());
    // A type without a picture keeps the previous one.
    display::TexturePtr texture = _atlas->getTexture(entityType);
    if (!texture) return;
    if (_image) {
        _image->setTexture(std::move(texture));
        _image->readjustSize();
    } else {
        _image = std::make_shared<display::Image>(std::move(texture));
        _sprite->addChild(_image);
    }
    // Puts the picture's centre on the sprite's origin, so that it turns and shrinks about the
    // point given to PlaceOnGame. A picture of 60 by 40 goes to (-30, -20).
    _image->setPosition(-_image->width() / 2, -_image->height() / 2);
    _radiusPlacable = Ludora::HlpDisplayObject::GetLargerSide(*_image);
}

void AlertEnnemy::PlaceOnGame(double x, double y, int state) {
    _state = state;
    _sprite->setPosition(x, y);
}

// The last run left alpha 0, scale 0.5 and a rotation, so all are restored before the tween starts
// again. The warning lasts 1.3 s: 0.3 s of delay and 1 s of fading.
void AlertEnnemy::SetBornProperties() {
    _isAlive = true;
    _sprite->setRotation(0);
    _sprite->setVisible(true);
    _sprite->setScale(1);
    _sprite->setAlpha(1);
    _tween->reset(_sprite.get(), 1.0, "easeInBounce");
    _tween->setDelay(0.3);
    _tween->fadeTo(0).scaleTo(0.5);
    _tween->onComplete = [this] { SetDieProperties(); };
    if (_juggler) _juggler->add(_tween);
    JoinSceneList(_scene, this);
}

void AlertEnnemy::SetDieProperties() {
    _isAlive = false;
    _sprite->setVisible(false);
    LeaveSceneList(_scene, this);
}

void AlertEnnemy::Update() {
    if (!_isAlive || !_target) return;
    _sprite->setRotation(Ludora::LuMath::GetAngleRad(_sprite->x(), _sprite->y(), _target->x(), _target->y()));
}

}  // namespace Vx
