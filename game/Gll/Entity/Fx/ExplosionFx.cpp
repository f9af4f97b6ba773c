/*
 * Plays an explosion from clips that are built once and reused for every later type. Configuring
 * picks the main clip and trails, puts them on the juggler and leaves the explosion dead and
 * hidden. Placing it gives birth: it shows, sounds and plays from there, and the main clip's
 * Complete event brings it back to death. The clips in use are shared state between all these
 * steps, so the old ones must be released before new ones are chosen.
 */
#include "game/Gll/Entity/Fx/ExplosionFx.h"

#include "framework/Core/Asset/Sfx.h"
#include "framework/LuTools/LuMath.h"
#include "game/Gll/ObjUtil/SavedVolume.h"

namespace Vx {
namespace {

// Each call makes a new clip, so every trail has its own playback and its own angle even though
// the frames are the same.
std::shared_ptr<display::MovieClip> clipOf(Ludora::IPackAssets& pack, std::string_view atlas,
                                           std::string_view prefix) {
    return std::make_shared<display::MovieClip>(pack.GetTextureAtlas(atlas)->getTextures(prefix));
}

double randomAngle() {
    return Ludora::LuMath::RandomRange(-Ludora::LuMath::RAD_180, Ludora::LuMath::RAD_180);
}

// Stopping first makes a clip that is still running begin again instead of carrying on.
void restart(display::MovieClip& clip) {
    clip.stop();
    clip.play();
}

// A plain function, because ForEachTrail takes a function pointer and cannot be given the member
// stop directly.
void halt(display::MovieClip& clip) {
    clip.stop();
}

}  // namespace

ExplosionFx::ExplosionFx(Ludora::IPackAssets* assetPack, Ludora::LuScene* scene, physics::Space* physicSpace,
                         Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                         std::string_view entityType, display::Juggler* juggler)
    : VxEntity(scene, physicSpace, luPhysic, layoutPlacement, std::string(entityType)),
      _juggler(juggler),
      _assetPack(assetPack) {
    if (_layoutPlacement) _layoutPlacement->addChild(_gpuSprite);
    _whiteClip = clipOf(*assetPack, "ExplosionWhite", "ExplosionWhite");
    _yellowClip = clipOf(*assetPack, "ExplosionYellow", "ExplosionYellow");
    for (auto& trail : _whiteTrails) trail = clipOf(*assetPack, "ExplosionWhite", "ExploTrailWhite");
    for (auto& trail : _yellowTrails) trail = clipOf(*assetPack, "ExplosionYellow", "ExploTrailYellow");
    ConfigEntity(entityType);
}

// The Complete listener captures `this`, so no clip may go on advancing on the juggler after the
// explosion is gone. Both colours are taken off, whichever is in use.
ExplosionFx::~ExplosionFx() {
    if (!_juggler) return;
    for (auto* clips : {&_whiteTrails, &_yellowTrails})
        for (auto& clip : *clips) _juggler->remove(clip.get());
    _juggler->remove(_whiteClip.get());
    _juggler->remove(_yellowClip.get());
}

void ExplosionFx::Start() {
    VxEntity::Start();
    SetDieProperties();
}

void ExplosionFx::ConfigEntity(std::string_view entityType) {
    VxEntity::ConfigEntity(entityType);
    // This must come before _mainClip is reassigned, since the listener id belongs to the old
    // clip. Without it a reused clip would collect one more listener at each configuration.
    if (_mainClip) {
        _mainClip->removeEventListener(display::events::Complete, _completeListener);
        _juggler->remove(_mainClip.get());
    }
    // The placer gives birth before it configures, which started the clips of the old type: those
    // that leave use are stopped and hidden, so that no frozen frame of them stays on show.
    ShowInUse(false);
    // Any other name leaves the earlier choice in place, which is null on a first configuration;
    // the uses below check for that.
    if (entityType == "ExplosionWhite" || entityType == "ExplosionWhiteBig") _mainClip = _whiteClip;
    if (entityType == "ExplosionYellow" || entityType == "ExplosionYellowBig") _mainClip = _yellowClip;
    if (entityType == "ExplosionWhiteBig") _trailSet = &_whiteTrails;
    if (entityType == "ExplosionYellowBig") _trailSet = &_yellowTrails;
    ShowInUse(true);
    _gpuSprite->setRotation(randomAngle());
    if (_mainClip) {
        _mainClip->setScale(1.4);
        _mainClip->loop = false;
        // The size is read after the scale is set, so the offset fits the enlarged clip: a width
        // of 90 gives x = -60.
        _mainClip->setPosition(-2.0 / 3 * _mainClip->width(), -2.0 / 3 * _mainClip->height());
        _mainClip->setFps(kMainFps);
        _juggler->add(_mainClip);
        _mainClip->stop();
    }
    if (_trailSet) {
        for (const auto& trail : *_trailSet) {
            _gpuSprite->addChild(trail);
            // The pivot is the middle of the bottom edge, so the random rotation fans the trails
            // out around one common point instead of spinning each about its centre.
            trail->setPivotX(trail->quadWidth() / 2);
            trail->setPivotY(trail->quadHeight());
            trail->setRotation(randomAngle());
            _juggler->add(trail);
            trail->loop = false;
            trail->setFps(kTrailFps);
            trail->stop();
        }
    }
    if (_mainClip) {
        _completeListener = _mainClip->addEventListener(display::events::Complete,
                                                        [this](runtime::Event&) { SetDieProperties(); });
        // The main clip is added after the trails, which puts it in front of them.
        _gpuSprite->addChild(_mainClip);
    }
    // Configuring always ends dead, so a configured explosion shows nothing until it is placed.
    SetDieProperties();
}

// The volume is read at each birth, so a changed setting counts from the next explosion on. Trails
// restart only for types with "Big" in their name.
void ExplosionFx::SetBornProperties() {
    _gpuSprite->setVisible(true);
    _assetPack->GetSfx("Explosion_Mp3_Sfx")->play(SavedVolumeSfx());
    if (_mainClip) restart(*_mainClip);
    if (_entityType.find("Big") != std::string::npos) ForEachTrail(restart);
    VxEntity::SetBornProperties();
}

// The birth is needed here because ConfigEntity has left the explosion hidden with its clips
// stopped.
void ExplosionFx::PlaceOnGame(double x, double y, int state) {
    VxEntity::PlaceOnGame(x, y, state);
    SetBornProperties();
}

// Reached from the end of the main clip as well as from Start and ConfigEntity, so it must work on
// an explosion that is already dead or has no clips yet.
void ExplosionFx::SetDieProperties() {
    _gpuSprite->setVisible(false);
    if (_mainClip) _mainClip->stop();
    ForEachTrail(halt);
    VxEntity::SetDieProperties();
}

// Hiding also stops the clips, but showing does not start them; that is left to SetBornProperties.
void ExplosionFx::ShowInUse(bool shown) {
    if (_mainClip) {
        if (!shown) _mainClip->stop();
        _mainClip->setVisible(shown);
    }
    if (!_trailSet) return;
    for (const auto& trail : *_trailSet) {
        if (!shown) trail->stop();
        trail->setVisible(shown);
    }
}

// Does nothing until a big type has chosen a trail set.
void ExplosionFx::ForEachTrail(void (*action)(display::MovieClip&)) {
    if (!_trailSet) return;
    for (const auto& trail : *_trailSet) action(*trail);
}

}  // namespace Vx
