#pragma once
// A pooled explosion: a frame-by-frame animation with its sound, white or yellow, whose "Big" types
// add three smoke trails. It dies by itself when its main animation ends; it has no body and
// does not move.
#include <array>
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntity.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"

namespace Vx {

class ExplosionFx : public VxEntity {
  public:
    static constexpr int _nbSmokeTrail = 3;
    static constexpr double kMainFps = 48;
    static constexpr double kTrailFps = 60;
    using Trails = std::array<std::shared_ptr<display::MovieClip>, _nbSmokeTrail>;

    // Pack and clock are not owned. Ends dead, configured to `entityType`.
    ExplosionFx(Ludora::IPackAssets* assetPack, Ludora::LuScene* scene, physics::Space* physicSpace,
                Ludora::LuPhysic* luPhysic, std::shared_ptr<display::Sprite> layoutPlacement,
                std::string_view entityType, display::Juggler* juggler);
    ~ExplosionFx() override;

    void Start() override;
    // Chooses the clips of the type, turns to a new random angle, ends dead.
    void ConfigEntity(std::string_view entityType) override;
    // Visible, sound, the main clip (and a "Big" type's trails) played from the first frame, alive.
    void SetBornProperties() override;
    // Placement, then a birth again.
    void PlaceOnGame(double x, double y, int state) override;
    void SetDieProperties() override;

    const std::shared_ptr<display::MovieClip>& mainClip() const { return _mainClip; }
    const Trails* trailSet() const { return _trailSet; }
    const std::shared_ptr<display::MovieClip>& whiteClip() const { return _whiteClip; }
    const std::shared_ptr<display::MovieClip>& yellowClip() const { return _yellowClip; }

  private:
    void ForEachTrail(void (*action)(display::MovieClip&));
    // Shows the clips of the configured type, or stops and hides them.
    void ShowInUse(bool shown);

    std::shared_ptr<display::MovieClip> _whiteClip, _yellowClip, _mainClip;
    Trails _whiteTrails, _yellowTrails;
    const Trails* _trailSet = nullptr;
    runtime::ListenerId _completeListener = 0;
    display::Juggler* _juggler;
    Ludora::IPackAssets* _assetPack;
};

}  // namespace Vx
