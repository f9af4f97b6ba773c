#pragma once
// What mines and asteroids share besides their kill circle: the picture of atlas "Ennemies" centred
// on the origin, the circle sensor body, the appear second and the end of every moving frame
// (world force, margin wrap, body onto the sprite). Each of the three classes holds one.
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Bll/Model/Game/SceneCounter.h"
#include "game/Gll/Entity/VxEntity.h"
#include "game/Gll/ObjUtil/OneShotTimer.h"
#include "platform/display/Image.h"

namespace Vx {

class ObstacleParts {
  public:
    // The appear delay, in seconds of the enemy clock.
    static constexpr double kTimeToAppears = 1.0;

    // Builds into `owner`'s sprite, above its kill circle (the owner holds the parts; pack and
    // clock are not owned); `ownerState` is the owner's state field, which the end of the appear
    // second sets.
    ObstacleParts(VxEntity& owner, int& ownerState, Ludora::IPackAssets& pack, std::string_view pictureName,
                  display::Juggler* juggler);

    // The picture's larger side (its height on a tie): the margins are shares of it.
    double largerSide() const;
    // Kinematic, user data the owner (as its VxEntityBase), one circle sensor of radius = picture
    // height / 2 on the origin with the default filter.
    std::unique_ptr<physics::Body> MakeBody(const physics::CallbackType& cbType) const;

    void EnterSpace();
    // The end of a placement: placed in `placedState` 7 (waiting to appear), the appear second
    // starts, and at its end the owner's state becomes `movingState` and the body enters the
    // space. Then the body is put onto the sprite and out of the space: nothing moves or collides
    // meanwhile.
    void WaitToAppear(int placedState, int movingState);
    // World force, the margin wrap with the owner's radiusDoMirrorable, body onto the sprite.
    void EndStep();
    // One straight step of `speed` game units along `heading` (radians), the picture turned by
    // `spin` radians, then EndStep.
    void Drift(double heading, double speed, double spin);

    OneShotTimer appear;
    std::shared_ptr<display::Image> picture;

  private:
    VxEntity& _owner;
    int& _ownerState;
    int _movingState = 0;
};

// Adds one to `counter` of the current party's counters while the plane still has life.
void CountKill(Ludora::LuScene* scene, std::int32_t SceneCounter::*counter);
// An asteroid's speed factor, in [0.2, 0.7), and spin, in [−0.001, 0.001) radians per frame,
// drawn anew at each birth.
void DrawAsteroidDrift(double& speedFactor, double& spin);
// A heading within [−45°, 45°) of `inward` (radians).
double DrawHeadingAround(double inward);

}  // namespace Vx
