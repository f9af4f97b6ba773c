#pragma once
// The wind: an arrow over a disc, turned to the world force's angle, with the no-wind symbol while
// the force has no horizontal part. The world-force model pushes every change of its forces here.
#include <memory>

#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace Vx {

class UcWind : public display::Sprite, public Ludora::ILuPhysicEntity {
  public:
    // `uiInGame`: the atlas with "CircleTransparent", "WindVisualitor" and "WindVisualitorNone".
    // Registers with the model, which is not owned; dispose() takes it off the model's list.
    UcWind(const display::TextureAtlas& uiInGame, Ludora::LuPhysic* luPhysic);

    // Each write stores the value and redraws from the model.
    double gravityForce() const override { return _gravityForce; }
    void setGravityForce(double value) override;
    double windForce() const override { return _windForce; }
    void setWindForce(double value) override;
    double weightFactor() const override { return 1; }
    double scaleTime() const override { return _scaleTime; }
    void setScaleTime(double value) override { _scaleTime = value; }
    void ExecutePhysicBehavior() override {}

    // The arrow's picture and turn from the model's horizontal force and angle.
    void Redraw();

    const display::Image& disc() const { return *_disc; }
    const display::Image& arrow() const { return *_arrow; }
    bool showsWind() const { return _arrow->texture() == _wind; }
    void dispose() override;

  private:
    Ludora::LuPhysic* _luPhysic;
    display::TexturePtr _wind, _calm;
    std::shared_ptr<display::Image> _disc, _arrow;
    double _gravityForce = 0, _windForce = 0, _scaleTime = 1;
};

}  // namespace Vx
