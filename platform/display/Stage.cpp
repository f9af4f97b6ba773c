/*
 * Runs the enter-frame broadcast and turns pointer input into touch events. The listener list
 * holds plain pointers, and a flag on each object mirrors its membership, so objects must be taken
 * off when they leave the tree. A frame advances the clock, sorts the list if it is stale and
 * delivers from a copy. Pointer calls update one touch, mark the others stationary and then send
 * events along the path from the stage to each target. Touch times and multi-tap detection use the
 * same clock, which moves only with frames.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {
constexpr double kMultiTapTime = 0.3;
constexpr double kMultiTapDistance = 25;

int depthOf(const DisplayObject* o) {
    int depth = 0;
    for (; o->parent(); o = o->parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in the tree's order: a parent before its children, a child before
// the siblings above it and theirs.
bool precedes(const DisplayObject* a, const DisplayObject* b) {
    // The deeper object climbs to the other's depth first; if they meet there, one is the other's
    // ancestor. Otherwise both climb until they share a parent, whose child order decides. Both
    // must belong to one tree, or there is no common parent to ask.
    int da = depthOf(a), db = depthOf(b);
    const bool aHigher = da < db;
    for (; da > db; --da) a = a->parent();
    for (; db > da; --db) b = b->parent();
    // An object compared with itself yields false, as std::sort requires.
    if (a == b) return aHigher;
    while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
    const DisplayObjectContainer* common = a->parent();
    return common->getChildIndex(a) < common->getChildIndex(b);
}

template <class Visit>
void visitTree(DisplayObject& o, const Visit& visit) {
    visit(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) visitTree(*child, visit);
}
}  // namespace

Stage::Stage(double width, double height, std::uint32_t color) : width_(width), height_(height), color_(color) {
    touches_.reserve(10);
    frameListeners_.reserve(64);
    delivery_.reserve(64);
}

Stage::~Stage() {
    // Objects can outlive the stage; with the flag still set, startFrames on another stage would
    // return without adding them.
    for (DisplayObject* o : frameListeners_) o->hearsFrames_ = false;
}

void Stage::setStageSize(double w, double h) {
    width_ = w;
    height_ = h;
}

void Stage::startFrames(DisplayObject& o) {
    if (o.hearsFrames_) return;
    o.hearsFrames_ = true;
    frameListeners_.push_back(&o);
    // The new listener goes to the end, which need not be its place in the tree. A single entry
    // needs no sorting.
    frameOrderStale_ = frameListeners_.size() > 1;
}

void Stage::stopFrames(DisplayObject& o) {
    if (!o.hearsFrames_) return;
    o.hearsFrames_ = false;
    // Erasing keeps the order of the others, so the list does not become stale.
    std::erase(frameListeners_, &o);
}

void Stage::treeJoined(DisplayObject& top) {
    visitTree(top, [this](DisplayObject& o) {
        // Picks up listeners that were added while the subtree was off the stage.
        if (o.hasAnyListener() && o.hasEventListener(events::EnterFrame)) startFrames(o);
    });
}

// The listeners are few: finding those inside the subtree beats walking it.
void Stage::treeLeft(DisplayObject& top) {
    std::erase_if(frameListeners_, [&top](DisplayObject* o) {
        if (o != &top && !top.isAncestorOf(o)) return false;
        o->hearsFrames_ = false;
        return true;
    });
}

void Stage::childrenReordered() {
    if (frameListeners_.size() > 1) frameOrderStale_ = true;
}

void Stage::advanceTime(double seconds) {
    time_ += seconds;
    if (frameOrderStale_) std::sort(frameListeners_.begin(), frameListeners_.end(), precedes);
    frameOrderStale_ = false;
    // A listener may run a frame of its own: the outer frame's list is not touched.
    runtime::ReusedBatch<std::shared_ptr<DisplayObject>>::Run run(delivery_);
    // The batch holds on to the objects, so one that a listener lets go of still exists when its
    // turn comes.
    for (DisplayObject* o : frameListeners_) run.items().push_back(o->keptAlive());
    EnterFrameEvent e(seconds);
    // As the list was at the frame's start: one that left the stage meanwhile still hears this
    // frame; only a disposed one is skipped.
    for (auto& o : run.items())
        if (!o->isDisposed()) o->deliver(e, EventPhase::AtTarget);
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
    // An id that is still down is ended first, at the new position, so ids stay unique in the
    // list.
    if (findTouch(id)) touchEnded(id, x, y);
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    Touch t;
    t.id = id;
    t.phase = TouchPhase::Began;
    t.globalX = t.previousGlobalX = x;
    t.globalY = t.previousGlobalY = y;
    t.timestamp = time_;
    bool near = std::hypot(x - lastTap_.x, y - lastTap_.y) < kMultiTapDistance;
    // Each tap is compared with the one before it, not with the first: taps at 1.0, 1.2 and 1.4 s
    // on one spot count 1, 2 and 3. The far-off starting values of lastTap_ make the first tap
    // count 1.
    t.tapCount = (near && time_ - lastTap_.time < kMultiTapTime) ? lastTap_.count + 1 : 1;
    lastTap_ = {x, y, time_, t.tapCount};
    DisplayObject* target = hitTest({x, y});
    if (target) {
        // The lock gives an empty pointer when no shared_ptr owns the target.
        auto held = target->weak_from_this().lock();
        t.setTarget(held);
    }
    touches_.push_back(t);
    processTouches();
}

void Stage::touchMoved(int id, double x, double y) {
    Touch* t = findTouch(id);
    // An unknown id or an unchanged position raises no event.
    if (!t || (t->globalX == x && t->globalY == y)) return;
    // The event lists all touches, so the phases have to show which one caused it.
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
    // The touch stays listed while its Ended event is delivered and is then removed by id.
    std::erase_if(touches_, [id](const Touch& o) { return o.id == id; });
}

void Stage::cancelTouches() {
    // Each call removes the touch it ends, so the loop takes the front one until none is left,
    // ending each where it last was.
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
        // The path is fixed before anything is delivered, target first and root last, so a
        // listener that moves objects about does not change the route.
        for (DisplayObject* o = target.get(); o; o = o->parent()) chain.push_back(o->keptAlive());
        bool stopped = false;
        // Runs from the root down and leaves out the target at index 0: a path of three visits 2,
        // then 1.
        for (std::size_t i = chain.size(); i-- > 1 && !stopped;) {
            // The record spans all targets. With two touches on two children of one panel, the
            // panel hears one capturing and one bubbling event, both from the first target.
            if (in(heardCapture, chain[i].get())) continue;
            heardCapture.push_back(chain[i].get());
            chain[i]->deliver(e, EventPhase::Capturing);
            stopped = e.stopsPropagation();
        }
        // A stop while capturing also skips this pass, but only for the current target; the next
        // one starts with a fresh event.
        for (std::size_t i = 0; i < chain.size() && !stopped; ++i) {
            if (in(heard, chain[i].get())) continue;
            heard.push_back(chain[i].get());
            chain[i]->deliver(e, i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling);
            stopped = e.stopsPropagation();
        }
    }
}

}  // namespace display
