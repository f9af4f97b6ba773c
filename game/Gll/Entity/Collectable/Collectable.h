#pragma once
// A pickup on the playfield: a coin, a triple coin or an item the player has equipped. Its type
// chooses its picture (atlas "Collectable"), its life time (the time-life data set) and what its
// collection gives. It pops in, lives for its time, shrinks out and dies; touched by the plane at
// any moment while alive, it is collected and dies at once. Both tweens run on the given clock
// (the enemies' clock, which slow motion slows).
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/Interface/ICollectable.h"
#include "game/Gll/Interface/ITimeLifeable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace Vx {

class BaseGameSc;
struct DicoDataSet;
struct ConfITimeLifeable;

class Collectable : public VxEntityBase, public ICollectable, public ITimeLifeable {
  public:
    static constexpr double kImageScale = 0.8;
    static constexpr double kPopSeconds = 0.2;

    // The pack, scene (whose counter collection updates), space, layer, data sets and clock are
    // not owned; they outlive the pickup. Built configured for `entityType`, dead.
    Collectable(Ludora::IPackAssets* packAssets, BaseGameSc* luScene, physics::Space* physicSpace,
                std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
                const DicoDataSet* dicoConfig, display::Juggler* gpuJugler);
    ~Collectable() override;

    // Picture, sensor circle and life time of the type. A type without a life-time row or a picture
    // is a programming error (std::out_of_range); the game configures only pickup types.
    void ConfigEntity(std::string_view entityType) override;
    // Alive in state 5, popping in from scale 0; its life time starts.
    void SetBornProperties() override;
    // Position and state; the body follows the sprite.
    void PlaceOnGame(double x, double y, int state) override;
    // State 4, hidden, body out; the life count stops (a running pop or shrink is left to end).
    void SetDieProperties() override;
    // Coins for the counter and the profile, the type's sound, then death.
    void Collect() override;

    // Milliseconds; nothing in the game reads them.
    int startTimeLife() const override { return _startTimeLife; }
    int timeLife() const override { return _timeLife; }

    const std::shared_ptr<display::Image>& entImage() const { return _entImage; }
    const display::Tween& popTween() const { return *_tweenPop; }
    const display::Tween& lifeTween() const { return *_tweenLife; }

  private:
    void ArmLifeTween();
    void Shrink();

    BaseGameSc* _baseGameSc;
    Ludora::IPackAssets* _packAssets;
    const DicoDataSet* _dicoConfig;
    display::Juggler* _gpuJugler;
    std::shared_ptr<display::Image> _entImage;
    double _entImageWidth = 0, _entImageHeight = 0;
    const ConfITimeLifeable* _confITimeLifeable = nullptr;
    int _timeLife = 0;
    int _startTimeLife = 0;
    std::shared_ptr<display::Tween> _tweenPop;
    std::shared_ptr<display::Tween> _tweenLife;
};

}  // namespace Vx
