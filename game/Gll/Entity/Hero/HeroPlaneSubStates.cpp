// The hero plane's hits, pickups and its three sub-state slots.
#include <string_view>

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/ObjUtil/SavedVolume.h"

namespace Vx {
namespace {

using Under = EnumPlaneSubStateUnder;
using Attack = EnumPlaneSubStateAttack;
using Defense = EnumPlaneSubStateDefense;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kPoisonTint = 0xFCF23D;
constexpr std::uint32_t kRed = 0xF2001F;
constexpr double kShieldScale = 0.8;
constexpr double kShieldPulseScale = 0.9;
// Shared by the invisible and the phoenix state.
constexpr double kHiddenAlpha = 0.3;
// The immortal and defense states last half as long again as the base duration.
constexpr double kLongStateFactor = 1.5;
// Lies outside the slot's values 1 to 3, so it cannot be taken for a state.
constexpr int kUnderUnchanged = 0;

// What an enemy's contact does once no protection stopped it.
struct HitRule {
    std::string_view type;
    // 99 is meant to empty any life count: RemoveLife stops at 0.
    int lifeLost;
    int underAfter;
};
constexpr HitRule kHitRules[] = {
    {"MissileRed01", 1, Under::Under_Hit},       {"MissileRed02", 1, Under::Under_Hit},
    {"MissileChain", 1, Under::Under_Hit},       {"Mine", 1, Under::Under_Hit},
    {"AsteroidSmall", 1, Under::Under_Hit},      {"AsteroidBig", 1, Under::Under_Hit},
    {"MissileYellow01", 0, Under::Under_Poison}, {"MissileYellow02", 0, Under::Under_Poison},
    {"MissileBlack01", 99, kUnderUnchanged},     {"MissileBlack02", 99, kUnderUnchanged},
    {"LaserGun", 99, Under::Under_Hit},
};

}  // namespace

// Names must match exactly, and one found in neither table does nothing. No name stands in both,
// so the order of the two searches does not matter.
void HeroPlane::onHit(std::string_view entityType) {
    for (const HitRule& rule : kHitRules)
        if (rule.type == entityType) return ApplyEnemyHit(rule.lifeLost, rule.underAfter);
    static constexpr struct {
        std::string_view type;
        Pickup pickup;
    } kPickups[] = {
        {"CollectableFireGun", Pickup::FireGun},   {"CollectablesImmortal", Pickup::Immortal},
        {"CollectableShield", Pickup::Shield},     {"CollectableInvisible", Pickup::Invisible},
        {"CollectableMedicine", Pickup::Medicine}, {"CollectableLife", Pickup::Life},
        {"CollectableGarage", Pickup::Garage},     {"PowerUpPhoenix", Pickup::Phoenix},
    };
    for (const auto& rule : kPickups)
        if (rule.type == entityType) return ApplyPickup(rule.pickup);
}

void HeroPlane::ApplyEnemyHit(int lifeLost, int underAfter) {
    // Tested before the shield, so an immortal plane keeps its shield for later. The phoenix state
    // is not tested here: during it, a loss is refused only by RemoveLife's mark.
    if (_planeSubStateDefense == Defense::Def_Inivisble || _planeSubStateAttack == Attack::Att_Immortal)
        return;
    // The shield takes the whole hit, even one of 99. Its end moves the loss mark, so a second
    // missile in the same update costs no life either, though it can still poison.
    if (_planeSubStateDefense == Defense::Def_Shield)
        return SetDefense(Defense::None);  // the shield is spent
    // A poison missile takes no life and must not open a new loss window, so it skips the call.
    if (lifeLost > 0) RemoveLife(lifeLost);
    // Also when the loss window refused the loss, and on a plane that has just died.
    if (underAfter != kUnderUnchanged) SetUnder(underAfter);
}

void HeroPlane::ApplyPickup(Pickup pickup) {
    // One lambda serves both slots because Attack::None and Defense::None are both 1; they must
    // stay equal. A pickup of the state already running passes too and starts its countdown again
    // in full, while a different running state refuses it.
    const auto freeOr = [](int slot, int value) { return slot == Attack::None || slot == value; };
    switch (pickup) {
        case Pickup::FireGun:
            if (freeOr(_planeSubStateAttack, Attack::Att_FireGun)) SetAttack(Attack::Att_FireGun);
            break;
        case Pickup::Immortal:
            if (freeOr(_planeSubStateAttack, Attack::Att_Immortal)) SetAttack(Attack::Att_Immortal);
            break;
        case Pickup::Shield:
            if (freeOr(_planeSubStateDefense, Defense::Def_Shield)) SetDefense(Defense::Def_Shield);
            break;
        case Pickup::Invisible:
            if (freeOr(_planeSubStateDefense, Defense::Def_Inivisble)) SetDefense(Defense::Def_Inivisble);
            break;
        case Pickup::Medicine:
            // A plane in the hit state is left as it is, even if an earlier poison's timer is
            // still running.
            if (_planeSubStateUnder == Under::Under_Poison) SetUnder(Under::None);
            break;
        case Pickup::Life:
            AddLife(1);
            break;
        case Pickup::Garage:
            // Fills the count whatever it was: 1 of 3 becomes 4, capped to 3.
            AddLife(_maxLife);
            break;
        case Pickup::Phoenix:
            // Takes the slot without asking whether it is free.
            SetDefense(Defense::Def_PowerUpPhoenix);
            break;
    }
}

void HeroPlane::SetUnder(int value) {
    _planeSubStateUnder = value;
    // Clears the colour left by the previous state, so that the tint and the blink both start from
    // white.
    _entImage->setColor(kWhite);
    switch (value) {
        case Under::None:
            // The end of a poison during immortality leaves the immortal red, not white.
            if (_planeSubStateAttack == Attack::Att_Immortal) _entImage->setColor(kRed);
            _progressBarUnder->setVisible(false);
            _progressBarUnder->setValue(0);
            _gpuJugler->remove(_tweenPoisonTint.get());
            // Ended early, as by medicine, the poison must not have its timer fire later on a new
            // state.
            _gpuJugler->remove(_timerPoison.tween.get());
            break;
        case Under::Under_Poison:
            // Each 0.2 s cycle starts again from white.
            _tweenPoisonTint->reset(_entImage.get(), 0.2, "linear").animate("color", kPoisonTint);
            // Repeats without end; it stops only when it is taken off the juggler.
            _tweenPoisonTint->repeatCount = 0;
            _gpuJugler->add(_tweenPoisonTint);
            ArmTimer(_timerPoison, _underTime);
            break;
        case Under::Under_Hit:
            // The poison timer runs on; its end then changes nothing.
            _gpuJugler->remove(_tweenPoisonTint.get());
            // The tint is off by now, since two tweens on one colour would overwrite each other.
            _tweenHitBlink->reset(_entImage.get(), 0.1, "linear").animate("color", kRed);
            // With reverse, two runs make one blink: 0.1 s to red and 0.1 s back. The slot itself
            // stays at Under_Hit afterwards, which does not slow the plane.
            _tweenHitBlink->repeatCount = 2;
            _tweenHitBlink->reverse = true;
            _gpuJugler->add(_tweenHitBlink);
            break;
    }
}

void HeroPlane::EndPoison() {
    _gpuJugler->remove(_tweenPoisonTint.get());
    // A hit may have replaced the poison meanwhile, and its state is left alone.
    if (_planeSubStateUnder == Under::Under_Poison) SetUnder(Under::None);
}

// None does not take the timer off: it is set only by EndAttack, when the timer has run out, and
// by ResetSlots, which has stopped it already.
void HeroPlane::SetAttack(int value) {
    _planeSubStateAttack = value;
    _attackTimerState = value;
    switch (value) {
        case Attack::None:
            _entImage->setColor(kWhite);
            _progressBarAttack->setVisible(false);
            _progressBarAttack->setValue(0);
            // Also reached when the gun was not firing, as at each slot reset.
            if (_physicSpace) _physicSpace->remove(*_physicFireGunBody);
            _fxFireGun->gotoAndPlay("None");
            break;
        case Attack::Att_Immortal:
            PlaySound("Immortal_Mp3_Sfx");
            _entImage->setColor(kRed);
            // 3 s × 1.5 = 4.5 s at the configured base; the fire gun below gets the plain 3 s.
            ArmTimer(_timerAttack, _attackTime * kLongStateFactor);
            break;
        case Attack::Att_FireGun:
            PlaySound("FireGun_Mp3_Sfx");
            ArmTimer(_timerAttack, _attackTime);
            if (_physicSpace) _physicSpace->add(*_physicFireGunBody);
            _fxFireGun->gotoAndPlay("Fire");
            break;
    }
}

void HeroPlane::EndAttack() {
    // Before the state is set, because SetAttack overwrites the value that tells which sound to
    // stop.
    StopSound(_attackTimerState == Attack::Att_Immortal ? "Immortal_Mp3_Sfx" : "FireGun_Mp3_Sfx");
    SetAttack(Attack::None);
}

void HeroPlane::SetDefense(int value) {
    _planeSubStateDefense = value;
    if (value == Defense::None) {
        // Gives a short grace after a defense: if it ends at count 200, losses are refused up to
        // 203.
        _lastFrameLifeRemoved = _frameCounter;
        _shieldDefense->setVisible(false);
        _entImage->setAlpha(1);
        _entImage->setVisible(true);
        _progressBarDefense->setVisible(false);
        _ribbonTrail->setVisible(true);
        _shieldDefenseSprite->setScale(kShieldScale);
        StopSound("Shield_Mp3_Sfx");
        return;
    }
    // A spent shield keeps the bars outside it until its timer ends; any new state places them.
    PlaceBars(value == Defense::Def_Shield);
    // Kept apart from the slot because a hit can set the slot to None while the shield's timer
    // runs on. A new defense replaces this value and re-arms the same timer, so the spent shield's
    // end is never called.
    _defenseTimerState = value;
    if (value == Defense::Def_Shield) {
        PlaySound("Shield_Mp3_Sfx");
        _shieldDefenseSprite->setScale(kShieldScale);
        _tweenShieldPulse->reset(_shieldDefenseSprite.get(), 0.4, "linear").scaleTo(kShieldPulseScale);
        _tweenShieldPulse->reverse = true;
        // 99 runs of 0.4 s last 39.6 s, well beyond the shield's 4.5 s, so the pulse is ended by
        // EndDefense or a slot reset, not by its own count.
        _tweenShieldPulse->repeatCount = 99;
        _gpuJugler->add(_tweenShieldPulse);
        _shieldDefense->setVisible(true);
    } else {
        PlaySound(value == Defense::Def_Inivisble ? "Invisible_Mp3_Sfx" : "Phoenix_Mp3_Sfx");
        _entImage->setAlpha(kHiddenAlpha);
        _ribbonTrail->setVisible(false);
    }
    ArmTimer(_timerDefense, _defenseTime * kLongStateFactor);
}

// A shield spent by a hit has already gone to None: its end sets None once more.
void HeroPlane::EndDefense() {
    if (_defenseTimerState == Defense::Def_Shield) {
        StopSound("Shield_Mp3_Sfx");
        SetDefense(Defense::None);
        // SetDefense does not move the bars when it sets None, so they come back to the hull here.
        // The other defenses had them there from their start.
        PlaceBars(false);
        _gpuJugler->remove(_tweenShieldPulse.get());
        return;
    }
    SetDefense(Defense::None);
}

// Includes the hit blink, which SetUnder does not take off when it sets None. The tweens
// themselves are kept and armed again later.
void HeroPlane::StopTweens() {
    for (const auto* tween : {&_tweenPoisonTint, &_tweenHitBlink, &_tweenShieldPulse, &_timerPoison.tween,
                              &_timerAttack.tween, &_timerDefense.tween})
        _gpuJugler->remove(tween->get());
}

// Old timers are stopped, so that none ends a slot of the new life.
void HeroPlane::ResetSlots() {
    StopTweens();
    // Before the attack slot: during immortality this paints the plane red, and SetAttack then
    // leaves it white.
    SetUnder(Under::None);
    SetAttack(Attack::None);
    SetDefense(Defense::None);
    PlaceBars(false);
}

void HeroPlane::PlaceBars(bool outsideShield) {
    const double h = _entImage->height();
    // Taken from the image, not from the sprite around it, so the pulse does not shift the bars.
    const double shield = _shieldDefense->height();
    _progressBarUnder->setPosition(0, h / 2 + 4);
    // With a picture 40 high and a shield 120 high, the attack bar moves from -28 to -68 and the
    // defense bar from 28 to 64; the under bar stays at 24.
    _progressBarAttack->setPosition(0, outsideShield ? -shield / 2 - 8 : -h / 2 - 8);
    _progressBarDefense->setPosition(0, outsideShield ? shield / 2 + 4 : h / 2 + 8);
}

// Needs the bars of a successful configuration. Arming a running timer again starts it over, and
// its earlier end is dropped.
void HeroPlane::ArmTimer(SlotTimer& timer, double seconds) {
    ProgressBar2Quad& bar = *(this->*timer.bar);
    bar.setMaxValue(seconds);
    bar.setValue(seconds);
    bar.setVisible(true);
    SlotTimer* slot = &timer;
    timer.tween->reset(nullptr, seconds, "linear");
    // Looks the bar up through the member at each step, as a re-fitting may have replaced it.
    // After 1.5 s of 4.5 s, progress is 1/3 and the bar shows 3. The slot pointer refers to a
    // member of this plane, so it holds for as long as the plane does.
    timer.tween->onUpdate = [this, slot] {
        (this->*slot->bar)->setValue(slot->tween->totalTime() * (1 - slot->tween->progress()));
    };
    timer.tween->onComplete = [this, slot] { (this->*slot->end)(); };
    _gpuJugler->add(timer.tween);
}

void HeroPlane::PlaySound(std::string_view name) {
    _packAssets->GetSfx(name)->play(SavedVolumeSfx());
}

void HeroPlane::StopSound(std::string_view name) {
    _packAssets->GetSfx(name)->stop();
}

}  // namespace Vx
