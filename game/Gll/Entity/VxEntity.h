#pragma once
// The base of the entities that the world forces move: registered with a force model, which writes
// the wind, the gravity and the time scale into it, and wrapped around the screen edges.
#include <limits>

#include "framework/Extension/LuPhysic/ILuPhysicEntity.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/Interface/IMirrorable.h"

namespace Vx {

class VxEntity : public VxEntityBase, public Ludora::ILuPhysicEntity, public IMirrorable {
  public:
    // The force model (may be null) is not owned. Registering copies nothing from it: wind 0,
    // gravity 0 and time scale 1 until its next change.
    VxEntity(Ludora::LuScene* scene, physics::Space* physicSpace, Ludora::LuPhysic* luPhysic,
             std::shared_ptr<display::Sprite> layoutPlacement, std::string entityType);

    // Ends the first apparition once the alive sprite is strictly inside the screen.
    void Update() override;
    void SetBornProperties() override;
    void SetDieProperties() override;

    // IMirrorable
    double radiusDoMirrorable() const override { return _radiusDoMirrorable; }
    bool isFirstApparation() const override { return _isFirstApparation; }
    bool isMirroredForThisFrame() const override { return _isMirroredForThisFrame; }
    // The heading wrap (the missiles' rule) with radiusDoMirrorable.
    void ExecuteMirrorBehavior() override;

    // ILuPhysicEntity: forces in game units per frame, divided by the weight, times the time scale.
    double gravityForce() const override { return _gravityForce; }
    void setGravityForce(double value) override { _gravityForce = value; }
    double windForce() const override { return _windForce; }
    void setWindForce(double value) override { _windForce = value; }
    double weightFactor() const override { return _weightFactor; }
    double scaleTime() const override { return _scaleTime; }
    void setScaleTime(double value) override { _scaleTime = value; }
    // Moves the sprite by the forces; each entity calls it once a frame, after its own motion.
    void ExecutePhysicBehavior() override;

  protected:
    double _gravityForce = 0;
    double _windForce = 0;
    double _scaleTime = 1;
    double _weightFactor = 1;
    double _radiusDoMirrorable = std::numeric_limits<double>::quiet_NaN();
    bool _isFirstApparation = false;
    Ludora::LuPhysic* _luPhysic;
    bool _isMirroredForThisFrame = false;
};

}  // namespace Vx
