#pragma once
// A scene's camera: its zoom scales the scene about the top-left corner; x and y are handed to the
// objects that follow the camera. Its `go` moves are tweens on the scene's animation clock.
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/ISceneManagable.h"
#include "platform/display/Tween.h"

namespace Ludora {

class LuScene;

class LuCamera : public display::Tweenable {
public:
    // The scene is not owned; the camera lives as long as its scene.
    explicit LuCamera(LuScene* scene);

    double x() const { return x_; }
    double y() const { return y_; }
    double zoom() const { return zoom_; }
    void setX(double x);
    void setY(double y);
    void setZoom(double zoom);
    void setXY(double x, double y);

    void addICameraManagable(const std::shared_ptr<ICameraManagable>& object);
    void removeICameraManagable(const ICameraManagable* object);
    std::vector<std::shared_ptr<ICameraManagable>> iCameraManagableObjects;

    std::shared_ptr<display::Tween> goXY(double x, double y, double timeDurationSec = 0.5,
                                         std::string transition = "linear");
    std::shared_ptr<display::Tween> goZoom(double zoom, double timeDurationSec = 2, std::string transition = "linear");
    // To `dezoom` and back over the whole duration.
    std::shared_ptr<display::Tween> goDeZoomZoom(double dezoom, double timeDurationSec = 2,
                                                 std::string transition = "easeOut");

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

private:
    LuScene* scene_;
    double x_ = 0, y_ = 0, zoom_ = 1;
    std::shared_ptr<display::Tween> lastXY_, lastZoom_, lastDeZoom_;
};

}  // namespace Ludora
