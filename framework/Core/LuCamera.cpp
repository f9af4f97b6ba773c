/*
 * Holds a position and a zoom and pushes each change outward: x and y to the registered followers,
 * zoom to the scene's scale. Timed moves animate the camera itself by property name, so each tween
 * step passes through the same setters as a direct call.
 */
#include "framework/Core/LuCamera.h"

#include <algorithm>

#include "framework/Core/LuScene.h"

namespace Ludora {

LuCamera::LuCamera(LuScene* scene) : scene_(scene) {}

void LuCamera::setX(double x) {
    x_ = x;
    // The size is read at each step, so a follower may add another during the pass.
    for (std::size_t i = 0; i < iCameraManagableObjects.size(); ++i) iCameraManagableObjects[i]->setXPositionRelativeToCamera(x);
}

void LuCamera::setY(double y) {
    y_ = y;
    for (std::size_t i = 0; i < iCameraManagableObjects.size(); ++i) iCameraManagableObjects[i]->setYPositionRelativeToCamera(y);
}

void LuCamera::setZoom(double zoom) {
    zoom_ = zoom;
    if (scene_) scene_->setScale(zoom);
}

void LuCamera::setXY(double x, double y) {
    setX(x);
    setY(y);
}

// Null and duplicates are ignored; a duplicate would be moved twice. A new follower gets no
// position until the next setX or setY.
void LuCamera::addICameraManagable(const std::shared_ptr<ICameraManagable>& object) {
    if (object && std::find(iCameraManagableObjects.begin(), iCameraManagableObjects.end(), object) ==
                      iCameraManagableObjects.end())
        iCameraManagableObjects.push_back(object);
}

void LuCamera::removeICameraManagable(const ICameraManagable* object) {
    std::erase_if(iCameraManagableObjects, [&](const auto& o) { return o.get() == object; });
}

std::shared_ptr<display::Tween> LuCamera::goXY(double x, double y, double seconds, std::string transition) {
    // Unlike setZoom, the timed moves need a scene, whose juggler runs the tween.
    lastXY_ = std::make_shared<display::Tween>(this, seconds, std::move(transition));
    lastXY_->animate("x", x).animate("y", y);
    scene_->defaultJuggler().add(lastXY_);
    return lastXY_;
}

std::shared_ptr<display::Tween> LuCamera::goZoom(double zoom, double seconds, std::string transition) {
    lastZoom_ = std::make_shared<display::Tween>(this, seconds, std::move(transition));
    lastZoom_->animate("zoom", zoom);
    scene_->defaultJuggler().add(lastZoom_);
    return lastZoom_;
}

std::shared_ptr<display::Tween> LuCamera::goDeZoomZoom(double dezoom, double seconds, std::string transition) {
    // Each leg takes half the time: from zoom 1 with dezoom 0.5 and 2 seconds, one second goes to
    // 0.5 and one back to 1.
    lastDeZoom_ = std::make_shared<display::Tween>(this, seconds / 2, std::move(transition));
    lastDeZoom_->animate("zoom", dezoom);
    lastDeZoom_->repeatCount = 2;
    lastDeZoom_->reverse = true;
    scene_->defaultJuggler().add(lastDeZoom_);
    return lastDeZoom_;
}

bool LuCamera::getTweenProperty(std::string_view name, double& out) const {
    if (name == "x") out = x_;
    else if (name == "y") out = y_;
    else if (name == "zoom") out = zoom_;
    else return false;
    return true;
}

// An unknown name returns false and changes nothing.
bool LuCamera::setTweenProperty(std::string_view name, double value) {
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else if (name == "zoom") setZoom(value);
    else return false;
    return true;
}

}  // namespace Ludora
