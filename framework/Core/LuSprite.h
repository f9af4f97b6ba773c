#pragma once
// A display container bound to its scene: addLuChild registers a child wherever it belongs (the
// scene's managed list, the display tree, the skeletal clock, the animation clock, the camera).
#include <memory>

#include "framework/Core/ISceneManagable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/skeleton/Armature.h"

namespace Ludora {

class LuScene;

class LuSprite : public display::DisplayObjectContainer {
public:
    // The scene is not owned: it outlives every sprite made for it. A scene passes itself.
    explicit LuSprite(LuScene* parentLuScene);

    LuScene* parentLuScene() const { return parentLuScene_; }
    void setParentLuScene(LuScene* scene) { parentLuScene_ = scene; }

    // Registers the child under every role it has; never lets an exception out.
    template <class T>
    void addLuChild(const std::shared_ptr<T>& child) {
        addLuChildRoles(roles(child));
    }
    // Undoes addLuChild; errors are raised to the caller.
    template <class T>
    void removeLuChild(const std::shared_ptr<T>& child) {
        removeLuChildRoles(roles(child));
    }

    void addISceneManagable(const std::shared_ptr<ISceneManagable>& object);
    // Adds the armature to the scene's skeletal clock and shows its display on top of this sprite.
    std::shared_ptr<display::DisplayObject> addArmature(const std::shared_ptr<skeleton::Armature>& armature);
    // Takes the armature off the skeletal clock only; its display stays where it is.
    void removeArmature(const skeleton::Armature* armature);

private:
    struct Roles {
        std::shared_ptr<ISceneManagable> managed;
        std::shared_ptr<display::DisplayObject> display;
        std::shared_ptr<skeleton::Armature> armature;
        std::shared_ptr<display::Animatable> animated;
        std::shared_ptr<ICameraManagable> camera;
    };
    template <class T>
    static Roles roles(const std::shared_ptr<T>& child) {
        Roles r;
        if (!child) return r;
        if constexpr (std::is_polymorphic_v<T>) {
            r.managed = std::dynamic_pointer_cast<ISceneManagable>(child);
            r.display = std::dynamic_pointer_cast<display::DisplayObject>(child);
            r.armature = std::dynamic_pointer_cast<skeleton::Armature>(child);
            r.animated = std::dynamic_pointer_cast<display::Animatable>(child);
            r.camera = std::dynamic_pointer_cast<ICameraManagable>(child);
        }
        return r;
    }
    void addLuChildRoles(const Roles& roles);
    void removeLuChildRoles(const Roles& roles);

    LuScene* parentLuScene_;
};

}  // namespace Ludora
