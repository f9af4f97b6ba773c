#pragma once
// The display tree. Objects are shared (std::shared_ptr): a container holds its children, and any
// other holder may keep an object alive while it is off the tree. Coordinates are stage units.
#include <memory>
#include <string>

#include "platform/display/Animatable.h"
#include "platform/display/BlendMode.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Geometry.h"

namespace display {

class DisplayObjectContainer;
class Stage;
class Painter;

class DisplayObject : public runtime::EventDispatcher,
                      public Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v);
    void setPivotY(double v);
    void alignPivotToCenter();
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    virtual void setScaleX(double v);
    virtual void setScaleY(double v);
    void setScale(double v);
    // Radians, kept within [−π, π].
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { blendMode_ = m; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounds in the parent's space; setting one changes the scale.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor, this object when it has no parent.
    DisplayObject* base();
    // The stage when the object is on it, else null.
    Stage* stage();
    void removeFromParent(bool dispose = false);

    // Into the parent's space; made again only after x, y, rotation, scale or pivot change.
    const Matrix& transformationMatrix() const {
        if (matrixDirty_) updateMatrix();
        return matrix_;
    }
    // From this object's space into `targetSpace` (null: the stage's space, the global one).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // The object under a point of this object's space, taking touchable and visible into account.
    virtual DisplayObject* hitTest(Point local);
    bool isAncestorOf(const DisplayObject* other) const;

    // Bubbling events travel up the parents after the target; capture listeners registered on the
    // ancestors hear the event first, from the root down, even when the target stops it later.
    void dispatchEvent(Event& event) override;
    ListenerId addCaptureListener(std::string_view type, Listener listener);
    void removeCaptureListener(std::string_view type, ListenerId id);

    virtual void render(Painter& painter) = 0;
    // Releases resources and listeners; children are disposed with their container. The object
    // itself lives on while someone holds it, but tweens and guarded listeners aimed at it stop.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }
    // A pointer that keeps the object alive while its listeners run; one that owns nothing when
    // nobody shares the object (it lives in a member or on the stack).
    std::shared_ptr<DisplayObject> keptAlive() {
        std::shared_ptr<DisplayObject> owned = weak_from_this().lock();
        return owned ? owned : std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>{}, this);
    }

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    // Delivers the event to this object's own listeners for that phase (capture ones when capturing).
    void deliver(Event& event, EventPhase phase);
    void setParent(DisplayObjectContainer* parent) { parent_ = parent; }
    // Keeps the stage's list of enter-frame listeners up to date.
    void listenersChanged(std::string_view type, bool present) override;
    bool hasVisibleArea() const { return visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0; }

private:
  void updateMatrix() const;

  double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true, touchable_ = true, disposed_ = false;
  bool hearsFrames_ = false;  // in the stage's list of enter-frame listeners
  BlendMode blendMode_ = BlendMode::Auto;
  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;
  mutable Matrix matrix_;
  mutable bool matrixDirty_ = true;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace display
