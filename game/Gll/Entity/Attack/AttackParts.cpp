/*
 * Builds the pieces an attack is assembled from and runs its countdown. The bar and the tween
 * share one length in seconds, so the bar's value is the time left. Start puts the tween on the
 * juggler, while Stop and the destructor take it off, so the juggler must outlive the countdown.
 */
#include "game/Gll/Entity/Attack/AttackParts.h"

#include <pugixml.hpp>
#include <string>

#include "framework/Extension/Engine/LuSkeletal.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/Physic/PhysicCbType.h"

namespace Vx {

std::shared_ptr<skeleton::Armature> AddAttackArmature(Ludora::IPackAssets& pack, display::Sprite& sprite,
                                                      std::string_view name, double x, double y,
                                                      skeleton::WorldClock* clock) {
    const auto skeletonXml = pack.GettXml(std::string(name) + "_skeletonXml");
    auto armature = Ludora::LuSkeletal::CreateSkArmature(name, pack.GetTextureAtlas(name), *skeletonXml);
    armature->display()->setPosition(x, y);
    sprite.addChildAt(armature->display(), 0);
    if (clock) clock->add(armature);
    return armature;
}

std::unique_ptr<physics::Body> MakeAttackBody(VxEntityBase* attack, const physics::Shape& shape) {
    auto body = std::make_unique<physics::Body>(PhysicCbType::CBTYPE_ATTACK(), attack);
    body->addShape(shape);
    return body;
}

AttackCountdown::AttackCountdown(display::Sprite& sprite, double seconds, std::uint32_t fillColor,
                                 double width, double x, double y, display::Juggler* juggler)
    : _seconds(seconds),
      _bar(std::make_shared<ProgressBar2Quad>(seconds, 0xFFFFFF, 0, fillColor, 4, width, 0)),
      _tween(std::make_shared<display::Tween>(nullptr, seconds)),
      _juggler(juggler) {
    _bar->setPosition(x, y);
    _bar->setVisible(false);
    sprite.addChild(_bar);
}

AttackCountdown::~AttackCountdown() {
    _juggler->remove(_tween.get());
}

void AttackCountdown::Start(std::function<void()> onEnd) {
    _bar->setVisible(true);
    // Refilling before the tween is set up makes a restart in mid-count run from full again: with
    // 5 seconds, from 5 down to 0.
    _bar->setValue(_seconds);
    _tween->reset(_bar.get(), _seconds, "linear");
    _tween->animate("value", 0);
    _tween->onComplete = std::move(onEnd);
    _juggler->add(_tween);
}

// The end callback is not called here, so an attack can stop the countdown from its own death
// without dying again.
void AttackCountdown::Stop() {
    _bar->setVisible(false);
    _juggler->remove(_tween.get());
}

}  // namespace Vx
