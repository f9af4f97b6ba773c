#pragma once
// An EMP wave: the shield picture growing from 1 to 20 times its size over 0.3 s of its clock
// where the pickup was collected. It is only the picture; the missiles it blows out are destroyed
// by the collision manager at the pickup.
#include <memory>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace Vx {

class Emp : public VxEntityBase {
  public:
    static constexpr double kSeconds = 0.3;
    static constexpr double kEndScale = 20;

    // Pack, scene, space, layer and clock are not owned. Built dead.
    Emp(Ludora::IPackAssets* packAssets, Ludora::LuScene* luScene, physics::Space* physicSpace,
        std::shared_ptr<display::Sprite> layoutPlacement, std::string_view entityType,
        display::Juggler* gpuJugler);
    ~Emp() override;

    // Its sound, and the wave grows from scale 1; it dies when fully grown.
    void SetBornProperties() override;
    // Hidden, back to scale 1, tween off the clock.
    void SetDieProperties() override;
    // Placed, then born again.
    void PlaceOnGame(double x, double y, int state) override;

  private:
    Ludora::IPackAssets* _packAssets;
    display::Juggler* _gpuJugler;
    std::shared_ptr<display::Image> _entImage;
    std::shared_ptr<display::Tween> _tween;
};

}  // namespace Vx
