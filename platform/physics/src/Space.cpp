/*
 * Wraps a Chipmunk space, keeps the list of bodies in it, and runs steps that end by telling
 * listeners about contacts. During cpSpaceStep the collision handlers write only to the contact
 * log; dispatch then calls the listeners, and applyChanges carries out the adds and removes they
 * asked for. The stepping flag decides whether such a request is queued or done at once. Bodies
 * are referenced, not owned, so both sides hold pointers that must be cleared when either goes
 * away.
 */
#include "platform/physics/Space.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <stdexcept>

#include "Internals.h"

namespace physics {
namespace {

constexpr std::size_t kReserve = 256;
// Every body moves every frame and most are of one size (20 to 70 units), where a spatial hash
// beats Chipmunk's default tree by about a quarter; cells of 64 units, 1024 buckets.
constexpr cpFloat kCellSize = 64.0;
constexpr int kBuckets = 1024;

// Debian's Chipmunk is a debug build that announces itself on standard output the first time a
// space is made; that line is not ours to print, so the first space is made with stdout muted.
cpSpace* newSpaceQuietly() {
    static bool announced = false;
    if (announced) return cpSpaceNew();
    announced = true;
    // Text already buffered goes to the real output first; otherwise it would vanish into
    // /dev/null with the announcement.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (saved < 0 || devNull < 0) {
        if (saved >= 0) ::close(saved);
        if (devNull >= 0) ::close(devNull);
        return cpSpaceNew();
    }
    ::dup2(devNull, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    // Pushes the announcement out while stdout still points at /dev/null; left in the buffer, it
    // would appear after the restore.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(devNull);
    return space;
}

Body* bodyOf(cpBody* native) {
    return static_cast<Body*>(cpBodyGetUserData(native));
}

// The engine's handlers only record; the game hears of it once the engine is done.
cpBool shapesBegan(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_BODIES(arbiter, a, b);
    static_cast<ContactLog*>(data)->shapesBegan(bodyOf(a), bodyOf(b));
    return cpTrue;
}

void shapesSeparated(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_BODIES(arbiter, a, b);
    static_cast<ContactLog*>(data)->shapesSeparated(bodyOf(a), bodyOf(b));
}

}  // namespace

// Does nothing for a body that already has a space, so a repeated add cannot list it twice. The
// slot is read before the push, which makes it the index of the new entry.
void Space::Impl::attach(Space& self, Body& body) {
    Body::Impl& b = *body.impl_;
    if (b.space != nullptr) return;
    cpSpaceAddBody(native, b.native);
    for (cpShape* shape : b.nativeShapes) cpSpaceAddShape(native, shape);
    b.space = &self;
    b.slot = bodies.size();
    bodies.push_back(&body);
}

// Removal in constant time: the last body moves into the freed slot, so the list's order changes.
// With A, B, C, removing A leaves C, B and gives C slot 0; removing the last body merely writes it
// onto itself first.
void Space::Impl::detach(Body& body) {
    Body::Impl& b = *body.impl_;
    for (cpShape* shape : b.nativeShapes) cpSpaceRemoveShape(native, shape);
    cpSpaceRemoveBody(native, b.native);
    bodies[b.slot] = bodies.back();
    bodies[b.slot]->impl_->slot = b.slot;
    bodies.pop_back();
    b.space = nullptr;
}

// Requests keep their order, so a remove followed by an add in the same step leaves the body in
// the space. The leaving mark makes dispatch skip the body's contacts at once, before the removal
// itself happens.
void Space::Impl::queue(Space& self, Body& body, bool add) {
    Body::Impl& b = *body.impl_;
    if (b.queuedIn != nullptr && b.queuedIn != &self)
        throw std::logic_error("physics::Space: body has changes pending in another space");
    changes.push_back({&body, add});
    b.queuedIn = &self;
    if (!add) b.leaving = true;
}

void Space::Impl::forget(Body& body) {
    std::erase_if(changes, [&](const Change& change) { return change.body == &body; });
    body.impl_->queuedIn = nullptr;
    log.forget(&body);
}

void Space::Impl::dispatch() {
    for (std::size_t i = 0; i < log.overlapCount(); ++i) {
        const ContactLog::Overlap& overlap = log.overlap(i);
        // The count is taken before the loop, so a listener added during a call is first
        // considered for the next overlap.
        const std::size_t listenerCount = listeners.size();
        for (std::size_t l = 0; l < listenerCount; ++l) {
            // A listener may have destroyed a body or asked it to leave.
            if (overlap.a == nullptr || overlap.a->impl_->leaving || overlap.b->impl_->leaving) break;
            // This reference survives a listener adding others, since push_back on a deque keeps
            // references to its elements valid.
            const Listener& listener = listeners[l];
            const CallbackType typeA = overlap.a->impl_->type;
            const CallbackType typeB = overlap.b->impl_->type;
            // Arguments follow the order of registration, not of the log: a listener for (X, Y)
            // and an overlap of Y with X take the second branch, which swaps them. With two equal
            // types only the first branch runs, giving one call.
            if (listener.first == typeA && listener.second == typeB)
                listener.call(*overlap.a, *overlap.b, log.contacts(overlap));
            else if (listener.first == typeB && listener.second == typeA)
                listener.call(*overlap.b, *overlap.a, log.contacts(overlap));
        }
    }
}

void Space::Impl::applyChanges(Space& self) {
    // Index loop: applying a change never queues another, but keeps the list valid regardless.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Body& body = *changes[i].body;
        body.impl_->queuedIn = nullptr;
        body.impl_->leaving = false;
        if (changes[i].add) {
            attach(self, body);
        } else if (body.impl_->space == &self) {
            detach(body);
        }
    }
    changes.clear();
}

Space::Space() : impl_(std::make_unique<Impl>()) {
    impl_->native = newSpaceQuietly();
    cpSpaceUseSpatialHash(impl_->native, kCellSize, kBuckets);
    impl_->bodies.reserve(kReserve);
    impl_->changes.reserve(kReserve);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(impl_->native);
    handler->beginFunc = shapesBegan;
    handler->separateFunc = shapesSeparated;
    handler->userData = &impl_->log;
}

Space::~Space() {
    for (const Impl::Change& change : impl_->changes) change.body->impl_->queuedIn = nullptr;
    while (!impl_->bodies.empty()) impl_->detach(*impl_->bodies.back());
    cpSpaceFree(impl_->native);
}

void Space::add(Body& body) {
    Space* current = body.impl_->space;
    if (current != nullptr && current != this)
        throw std::logic_error("physics::Space::add: body is in another space");
    if (impl_->stepping) {
        impl_->queue(*this, body, true);
    } else {
        impl_->attach(*this, body);
    }
}

void Space::remove(Body& body) {
    if (impl_->stepping) {
        impl_->queue(*this, body, false);
    } else if (body.impl_->space == this) {
        impl_->detach(body);
    }
}

bool Space::contains(const Body& body) const {
    return body.impl_->space == this;
}

std::size_t Space::bodyCount() const {
    return impl_->bodies.size();
}

std::span<Body* const> Space::bodies() const {
    return impl_->bodies;
}

void Space::addBeginListener(CallbackType first, CallbackType second, BeginListener listener) {
    if (first.isNone() || second.isNone())
        throw std::invalid_argument("physics::Space::addBeginListener: both kinds must be real");
    if (!listener) throw std::invalid_argument("physics::Space::addBeginListener: empty listener");
    impl_->listeners.push_back({first, second, std::move(listener)});
}

void Space::step(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0)
        throw std::invalid_argument("physics::Space::step: seconds must be finite and positive");
    if (impl_->stepping) throw std::logic_error("physics::Space::step: called from inside a step");
    // Stays set through dispatch, so adds and removes made by listeners wait for applyChanges
    // instead of altering the body list under them.
    impl_->stepping = true;
    impl_->log.beginStep();
    cpSpaceStep(impl_->native, seconds);
    impl_->log.endStep();
    try {
        impl_->dispatch();
    } catch (...) {
        // A throwing listener ends the dispatch, but the queue is still applied and the flag
        // cleared, so that later steps can run.
        impl_->applyChanges(*this);
        impl_->stepping = false;
        throw;
    }
    impl_->applyChanges(*this);
    impl_->stepping = false;
}

bool Space::isStepping() const {
    return impl_->stepping;
}

}  // namespace physics
