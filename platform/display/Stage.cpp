#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {
constexpr double kMultiTapTime = 0.3;
constexpr double kMultiTapDistance = 25;
}  // namespace

Stage::Stage(double width, double height, std::uint32_t color) : width_(width), height_(height), color_(color) {
    touches_.reserve(10);
    frameListeners_.reserve(256);
}

void Stage::setStageSize(double w, double h) {
    width_ = w;
    height_ = h;
}

void Stage::collectFrameListeners(DisplayObject* o) {
    if (o->hasAnyListener() && o->hasEventListener(events::EnterFrame)) {
        auto held = o->weak_from_this().lock();
        frameListeners_.push_back(held ? held : std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>{}, o));
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
        for (const auto& child : c->children()) collectFrameListeners(child.get());
}

void Stage::advanceTime(double seconds) {
    time_ += seconds;
    frameListeners_.clear();
    collectFrameListeners(this);
    EnterFrameEvent e(seconds);
    for (auto& o : frameListeners_) {
        if (o->isDisposed()) continue;
        o->deliver(e, EventPhase::AtTarget);
    }
    frameListeners_.clear();
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (local.x < 0 || local.y < 0 || local.x > width_ || local.y > height_) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, width_, height_});
}

Touch* Stage::findTouch(int id) {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Stage::touchBegan(int id, double x, double y) {
    if (findTouch(id)) touchEnded(id, x, y);
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    Touch t;
    t.id = id;
    t.phase = TouchPhase::Began;
    t.globalX = t.previousGlobalX = x;
    t.globalY = t.previousGlobalY = y;
    t.timestamp = time_;
    bool near = std::hypot(x - lastTap_.x, y - lastTap_.y) < kMultiTapDistance;
    t.tapCount = (near && time_ - lastTap_.time < kMultiTapTime) ? lastTap_.count + 1 : 1;
    lastTap_ = {x, y, time_, t.tapCount};
    DisplayObject* target = hitTest({x, y});
    if (target) {
        auto held = target->weak_from_this().lock();
        t.setTarget(held);
    }
    touches_.push_back(t);
    processTouches();
}

void Stage::touchMoved(int id, double x, double y) {
    Touch* t = findTouch(id);
    if (!t || (t->globalX == x && t->globalY == y)) return;
    for (auto& o : touches_) o.phase = TouchPhase::Stationary;
    t->previousGlobalX = t->globalX;
    t->previousGlobalY = t->globalY;
    t->globalX = x;
    t->globalY = y;
    t->phase = TouchPhase::Moved;
    t->timestamp = time_;
    processTouches();
}

void Stage::touchEnded(int id, double x, double y) {
    Touch* t = findTouch(id);
    if (!t) return;
    for (auto& o : touches_) o.phase = TouchPhase::Stationary;
    t->previousGlobalX = t->globalX;
    t->previousGlobalY = t->globalY;
    t->globalX = x;
    t->globalY = y;
    t->phase = TouchPhase::Ended;
    t->timestamp = time_;
    processTouches();
    std::erase_if(touches_, [id](const Touch& o) { return o.id == id; });
}

void Stage::cancelTouches() {
    while (!touches_.empty()) {
        Touch& t = touches_.front();
        touchEnded(t.id, t.globalX, t.globalY);
    }
}

void Stage::processTouches() {
    // Every object touched gets one event listing all touches; an ancestor shared by several
    // targets hears it once.
    std::vector<Touch*> all;
    for (auto& t : touches_) all.push_back(&t);
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (auto& t : touches_)
        if (auto p = t.targetPtr(); p && std::find(targets.begin(), targets.end(), p) == targets.end())
            targets.push_back(p);
    std::vector<const DisplayObject*> heardCapture, heard;
    auto in = [](const std::vector<const DisplayObject*>& v, const DisplayObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    for (auto& target : targets) {
        TouchEvent e(all);
        setTarget(e, target.get());
        std::vector<std::shared_ptr<DisplayObject>> chain;
        for (DisplayObject* o = target.get(); o; o = o->parent()) {
            auto held = o->weak_from_this().lock();
            chain.push_back(held ? held : std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>{}, o));
        }
        bool stopped = false;
        for (std::size_t i = chain.size(); i-- > 1 && !stopped;) {
            if (in(heardCapture, chain[i].get())) continue;
            heardCapture.push_back(chain[i].get());
            chain[i]->deliver(e, EventPhase::Capturing);
            stopped = e.stopsPropagation();
        }
        for (std::size_t i = 0; i < chain.size() && !stopped; ++i) {
            if (in(heard, chain[i].get())) continue;
            heard.push_back(chain[i].get());
            chain[i]->deliver(e, i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling);
            stopped = e.stopsPropagation();
        }
    }
}

}  // namespace display
