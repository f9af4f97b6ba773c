#pragma once

// What Body and Space share behind their public headers.

#include <chipmunk/chipmunk.h>

#include <cstddef>
#include <deque>
#include <vector>

#include "ContactLog.h"
#include "platform/physics/Body.h"
#include "platform/physics/Space.h"

namespace physics {

struct Body::Impl {
    cpBody* native = nullptr;
    std::vector<Shape> shapes;
    std::vector<cpShape*> nativeShapes;  // parallel to shapes
    // In the body's own frame. Chipmunk keeps none for kinematic bodies, which have no mass.
    cpVect localCenter = cpvzero;
    CallbackType type;
    void* userData = nullptr;
    Space* space = nullptr;
    std::size_t slot = 0;       // index in the space's body list
    Space* queuedIn = nullptr;  // the space holding changes asked for this body
    bool leaving = false;       // asked to leave during the current step
};

struct Space::Impl {
    struct Listener {
        CallbackType first;
        CallbackType second;
        BeginListener call;
    };
    struct Change {
        Body* body = nullptr;
        bool add = false;
    };

    cpSpace* native = nullptr;
    std::vector<Body*> bodies;
    std::deque<Listener> listeners;  // a listener may add listeners while it runs
    std::vector<Change> changes;
    ContactLog log;
    bool stepping = false;

    void attach(Space& self, Body& body);
    void detach(Body& body);
    void queue(Space& self, Body& body, bool add);
    // A body that is being destroyed: nothing of this space may point at it afterwards.
    void forget(Body& body);
    void dispatch();
    void applyChanges(Space& self);
};

}  // namespace physics
