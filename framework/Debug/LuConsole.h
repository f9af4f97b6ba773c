#pragma once
// The debug console's static facade. The framework asks for the console at start-up whenever the
// debug mode is not 0; it is built only when the LUDORA bit is set (the debug build). Scenes
// register themselves and their hooks here; without a console every setting is dropped and every
// reading gives null, so production code registers the same way at no cost.
//
// The settings read and write like fields (`LuConsole::sceneDebuged = this;`), each write being
// forwarded to the console when there is one.
#include <functional>
#include <memory>
#include <string_view>

namespace display {
class Tweenable;
}
namespace physics {
class Space;
}

namespace Ludora {

class LuScene;
class DebugConsole;

class LuConsole {
  public:
    using Hook = std::function<void()>;
    // Makes a new scene of one type (what the back button switches to).
    using SceneFactory = std::function<std::shared_ptr<LuScene>()>;

    // A write-only setting; an assignment gives back the value, so that assignments chain.
    template <class T>
    class Setter {
      public:
        using Set = void (*)(T);
        constexpr explicit Setter(Set set) : set_(set) {}
        Setter(const Setter&) = delete;
        Setter& operator=(const Setter&) = delete;
        T operator=(T value) {
            set_(value);
            return value;
        }

      private:
        Set set_;
    };
    // A setting that also reads back.
    template <class T>
    class Property : public Setter<T> {
      public:
        using Get = T (*)();
        constexpr Property(Get get, typename Setter<T>::Set set) : Setter<T>(set), get_(get) {}
        using Setter<T>::operator=;
        T get() const { return get_(); }
        operator T() const { return get_(); }

      private:
        Get get_;
    };

    // With the LUDORA bit: a new console, made with the mode and added to the backstage. Otherwise
    // nothing.
    static void CreateConsole(unsigned enumDebugMode);
    // The mode the console was last asked for (0: never).
    static unsigned RequestedMode();
    // The mode the console was made with; 0 without a console.
    static unsigned enumDebugMode();
    // The console, owned by the backstage it lives on; null without one.
    static DebugConsole* debugConsole();

    // A line for the console's text panel (when there is a console) and, always, the trace line
    // "[Ludora] " + text.
    static void Trace(std::string_view text);
    // The text panel back to its title.
    static void Clear();

  private:
    static LuScene* getSceneDebuged();
    static void setSceneDebuged(LuScene* scene);
    static display::Tweenable* getObjectAttachedToJoystick();
    static void setObjectAttachedToJoystick(display::Tweenable* object);
    static physics::Space* getPhysicSpace();
    static void setPhysicSpace(physics::Space* space);
    static void setFunction01(Hook hook);
    static void setFunction02(Hook hook);
    static void setFunction03(Hook hook);
    static void setFunctionBack(Hook hook);
    static void setSceneBack(std::shared_ptr<LuScene> scene);
    static void setSceneBackClazz(SceneFactory factory);

  public:
    // The scene the console's buttons act on; not owned. The last scene to register wins; a scene
    // that has been disposed reads as null.
    static inline Property<LuScene*> sceneDebuged{&getSceneDebuged, &setSceneDebuged};
    // What the joystick moves (its "x" and "y"); not owned, read as null once destroyed.
    static inline Property<display::Tweenable*> objectAttachedToJoystick{&getObjectAttachedToJoystick,
                                                                         &setObjectAttachedToJoystick};
    // The space whose bodies the console counts and draws; not owned. It belongs to the scene
    // registered when it is given: give it after registering, as the console drops it when another
    // scene registers.
    static inline Property<physics::Space*> physicSpace{&getPhysicSpace, &setPhysicSpace};
    // The function buttons 1 to 3 (desktop keys F1 to F3).
    static inline Setter<Hook> function01{&setFunction01};
    static inline Setter<Hook> function02{&setFunction02};
    static inline Setter<Hook> function03{&setFunction03};
    // One-shot targets of the back button, tried in this order: a new scene of the class, the
    // scene, the hook.
    static inline Setter<SceneFactory> sceneBackClazz{&setSceneBackClazz};
    static inline Setter<std::shared_ptr<LuScene>> sceneBack{&setSceneBack};
    static inline Setter<Hook> functionBack{&setFunctionBack};
};

}  // namespace Ludora
