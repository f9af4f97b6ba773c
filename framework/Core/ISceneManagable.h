/*
 * Declares three purely abstract interfaces, so that a scene can run its objects and a camera can
 * move its followers without knowing their concrete classes.
 */
#pragma once
// The contracts between backstage and scene, scene and the objects it drives, camera and the
// objects that follow it.
namespace Ludora {

class IBackstageManagable {
public:
    virtual ~IBackstageManagable() = default;
    virtual void Init() = 0;
    virtual void Draw() = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void AfterUpdate() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Restart() = 0;
    virtual void End() = 0;
};

// LuScene::Walk makes these calls in list order; End comes from LuScene::End, which drops its
// reference afterwards.
class ISceneManagable {
public:
    virtual ~ISceneManagable() = default;
    virtual void Draw() = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void AfterUpdate() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void End() = 0;
};

// LuCamera hands over its own x and y unchanged and does not read the scroll factors, so applying
// them is up to the implementer.
class ICameraManagable {
public:
    virtual ~ICameraManagable() = default;
    virtual void setXPositionRelativeToCamera(double x) = 0;
    virtual void setYPositionRelativeToCamera(double y) = 0;
    virtual double scrollXFactor() const = 0;
    virtual void setScrollXFactor(double v) = 0;
    virtual double scrollYFactor() const = 0;
    virtual void setScrollYFactor(double v) = 0;
};

}  // namespace Ludora
