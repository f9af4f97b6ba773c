/*
 * Files a child with its scene under the roles that the header's casts found; a null pointer in
 * the role set means the child lacks that role and the step is passed over. The managed list, both
 * clocks and the camera belong to the scene and are reached through parentLuScene_, while the
 * display role goes into this sprite itself. Removal walks the same roles in the same order.
 */
#include "framework/Core/LuSprite.h"

#include <algorithm>
#include <exception>

#include "framework/Core/LuCamera.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/LuTrace.h"

namespace Ludora {

LuSprite::LuSprite(LuScene* parentLuScene) : parentLuScene_(parentLuScene) {}

void LuSprite::addISceneManagable(const std::shared_ptr<ISceneManagable>& object) {
    if (!object || !parentLuScene_ || !parentLuScene_->iSceneManagableObjects) return;
    auto& list = *parentLuScene_->iSceneManagableObjects;
    // The search keeps an object from being listed twice; adding it again leaves its place
    // unchanged.
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

std::shared_ptr<display::DisplayObject> LuSprite::addArmature(const std::shared_ptr<skeleton::Armature>& armature) {
    parentLuScene_->defaultWorldClock().add(armature);
    auto shown = armature->display();
    addChild(shown);
    return shown;
}

void LuSprite::removeArmature(const skeleton::Armature* armature) { parentLuScene_->defaultWorldClock().remove(armature); }

void LuSprite::addLuChildRoles(const Roles& r) {
    // Every role the child has is registered; a failure skips the roles after it.
    try {
        if (r.managed) addISceneManagable(r.managed);
        if (r.display) addChild(r.display);
        if (r.armature) addArmature(r.armature);
        if (r.animated) parentLuScene_->defaultJuggler().add(r.animated);
        if (r.camera) parentLuScene_->camera()->addICameraManagable(r.camera);
    } catch (const std::exception& e) {
        LuTrace::Trace(e.what());
    }
}

void LuSprite::removeLuChildRoles(const Roles& r) {
    if (r.managed && parentLuScene_->iSceneManagableObjects) {
        auto& list = *parentLuScene_->iSceneManagableObjects;
        auto it = std::find(list.begin(), list.end(), r.managed);
        if (it != list.end()) list.erase(it);
    }
    // A display object that is not a child of this sprite is passed over instead of being handed
    // to removeChild.
    if (r.display && getChildIndex(r.display.get()) >= 0) removeChild(r.display.get());
    if (r.armature) removeArmature(r.armature.get());
    if (r.animated) parentLuScene_->defaultJuggler().remove(r.animated.get());
    if (r.camera) parentLuScene_->camera()->removeICameraManagable(r.camera.get());
}

}  // namespace Ludora
