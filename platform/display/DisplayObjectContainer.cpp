#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace display {
namespace {
void announce(DisplayObject* object, const char* type, bool onStage) {
    Event e(type, true);
    object->dispatchEvent(e);
    if (!onStage) return;
    Event s(type == std::string_view(events::Added) ? events::AddedToStage : events::RemovedFromStage);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(object)) c->broadcastEvent(s);
    else object->dispatchEvent(s);
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_)
        if (c) c->setParent(nullptr);
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    const std::size_t top = children_.size() - (child && child->parent() == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child || child.get() == this) return child.get();
    DisplayObject* raw = child.get();
    if (raw->parent() == this) {
        setChildIndex(raw, index);
        return raw;
    }
    if (raw->parent()) raw->parent()->removeChild(raw);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    raw->setParent(this);
    Stage* onStage = stage();
    if (onStage) onStage->treeJoined(*raw);
    announce(raw, events::Added, onStage != nullptr);
    return raw;
}

void DisplayObjectContainer::addChildNextTo(DisplayObjectPtr child, const DisplayObject* sibling, bool above) {
    if (child && child->parent() == this) removeChild(child.get());
    int at = getChildIndex(sibling);
    if (at < 0) {
        addChild(std::move(child));
        return;
    }
    addChildAt(std::move(child), static_cast<std::size_t>(at) + (above ? 1 : 0));
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index >= 0) removeChildAt(static_cast<std::size_t>(index), dispose);
}

void DisplayObjectContainer::removeChildAt(std::size_t index, bool dispose) {
    if (index >= children_.size()) return;
    DisplayObjectPtr child = children_[index];
    Stage* onStage = stage();
    announce(child.get(), events::Removed, onStage != nullptr);
    // Listeners may have moved things around: find the child again.
    int now = getChildIndex(child.get());
    if (now >= 0) children_.erase(children_.begin() + now);
    child->setParent(nullptr);
    if (onStage) onStage->treeLeft(*child);
    if (dispose) child->dispose();
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    while (!children_.empty()) removeChildAt(children_.size() - 1, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObjectPtr DisplayObjectContainer::childPtr(const DisplayObject* child) const {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : children_[static_cast<std::size_t>(i)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::size_t index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    DisplayObjectPtr held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(held));
    if (Stage* onStage = stage()) onStage->childrenReordered();
}

void DisplayObjectContainer::moveToTop(const DisplayObject* child) { setChildIndex(child, children_.size()); }

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    return object == this || isAncestorOf(object);
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        Point p = getTransformationMatrix(targetSpace).apply(0, 0);
        return {p.x, p.y, 0, 0};
    }
    bool first = true;
    Rectangle all;
    for (const auto& c : children_) {
        Rectangle r = c->getBounds(targetSpace);
        all = first ? r : all.united(r);
        first = false;
    }
    return all;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (std::size_t i = children_.size(); i-- > 0;) {
        DisplayObject* c = children_[i].get();
        if (!c->visible()) continue;
        Point p = c->transformationMatrix().inverted().apply(local.x, local.y);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible() || c->alpha() <= 0 || c->scaleX() == 0 || c->scaleY() == 0) continue;
        painter.pushState(*c);
        c->render(painter);
        painter.popState();
    }
}

void DisplayObjectContainer::dispose() {
    for (auto& c : children_) c->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // Listeners may change the tree; walk a copy.
    std::vector<DisplayObjectPtr> snapshot = children_;
    invokeListeners(event);
    for (auto& c : snapshot) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(c.get())) container->broadcastEvent(event);
        else c->invokeListeners(event);
    }
}

}  // namespace display
