#pragma once
// A display object with children, drawn in order: the last child is drawn on top.
#include <vector>

#include "platform/display/DisplayObject.h"

namespace display {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adding a child that has another parent moves it; adding one of our own moves it to the top.
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, std::size_t index);
    // Puts `child` directly below `sibling` (above it when `above`); a missing sibling puts it on top.
    void addChildNextTo(DisplayObjectPtr child, const DisplayObject* sibling, bool above = false);
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildAt(std::size_t index, bool dispose = false);
    void removeChildren(bool dispose = false);
    DisplayObject* getChildAt(std::size_t index) const;
    DisplayObjectPtr childPtr(const DisplayObject* child) const;
    DisplayObject* getChildByName(std::string_view name) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, std::size_t index);
    void moveToTop(const DisplayObject* child);
    // True for the container itself and everything below it.
    bool contains(const DisplayObject* object) const;
    std::size_t numChildren() const { return children_.size(); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;
    void dispose() override;

    // Raises the event on this object and every descendant (not bubbling): added/removed-to-stage.
    void broadcastEvent(Event& event);

private:
    std::vector<DisplayObjectPtr> children_;
};

using Sprite = DisplayObjectContainer;

}  // namespace display
