#pragma once
// The player's plane. Stands in for the full class until it is built: its picture, its data-set
// rows, its birth point and the steering by "ActionPadType" signals; no hull, trail, bars,
// sub-states or sounds yet.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Signal/ISignalReceiver.h"
#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "game/Gll/Entity/VxEntity.h"
#include "game/Gll/Interface/ILifeable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/WorldClock.h"

namespace Vx {

struct DicoDataSet;

class HeroPlane : public VxEntity, public Ludora::ISignalReceiver, public MoveableProps, public ILifeable {
  public:
    static constexpr int kStateMove = 3;

    // Pack, clocks and data sets are not owned; they outlive the plane. Built dead.
    HeroPlane(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
              Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
              std::string_view entityType, display::Juggler* gpuJugler, const DicoDataSet* dicoConfig,
              skeleton::WorldClock* skWorldClockEnnemies);

    // The picture of atlas "Planes" named by the plane type, its movement steps and its life.
    void ConfigEntity(std::string_view entityType) override;
    // Retired, life refilled, born at the start point.
    void Start() override;
    void Update() override;
    // Alive, state 3, at (100, H / 8 × 3 − 4), heading right.
    void SetBornProperties() override;
    // Keeps the last action code of an "ActionPadType" signal.
    void ReceiveSignal(Ludora::Signal& signal) override;

    int life() const override { return _life; }
    int maxLife() const override { return _maxLife; }
    void AddLife(int n) override;
    // Dies at 0.
    void RemoveLife(int n) override;
    void Born() override {}
    void Dieing() override {}
    void Die() override {}

    int actionType() const { return _actionType; }

    // Stand-in declarations of the full class's hit rules and defense slot (always none, 1).
    void onHit(std::string_view) {}
    int planeSubStateDefense() const { return 1; }
    const std::shared_ptr<display::Image>& entImage() const { return _entImage; }

  private:
    Ludora::IPackAssets* _packAssets;
    const DicoDataSet* _dicoConfig;
    display::Juggler* _gpuJugler;
    std::shared_ptr<display::Image> _entImage;
    int _actionType = 0;
    int _life = 0, _maxLife = 0;
};

}  // namespace Vx
