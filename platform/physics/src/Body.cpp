#include "platform/physics/Body.h"

#include <array>
#include <cmath>

#include "Internals.h"

namespace physics {
namespace {

using Points = std::array<cpVect, Shape::kMaxPoints>;

// A polygon's points as the engine takes them; gives their count.
int nativePoints(const Shape& shape, Points& points) {
    const auto given = shape.points();
    for (std::size_t i = 0; i < given.size(); ++i) points[i] = cpv(given[i].x, given[i].y);
    return static_cast<int>(given.size());
}

cpShape* makeNative(cpBody* body, const Shape& shape) {
    cpShape* native = nullptr;
    if (shape.kind() == ShapeKind::Circle) {
        native = cpCircleShapeNew(body, shape.radius(), cpv(shape.offset().x, shape.offset().y));
    } else {
        Points points{};
        const int count = nativePoints(shape, points);
        native = cpPolyShapeNew(body, count, points.data(), cpTransformIdentity, 0.0);
    }
    cpShapeSetSensor(native, cpTrue);
    // Chipmunk's group would stop shapes of one group from meeting; ours are categories only.
    cpShapeSetFilter(native, cpShapeFilterNew(CP_NO_GROUP, shape.filter().group, shape.filter().mask));
    return native;
}

// The shapes' centre weighted by their areas, in the body's frame; the origin without shapes. The
// engine works out each shape's area and centroid as it makes the shape.
cpVect centerOf(std::span<cpShape* const> shapes) {
    cpFloat total = 0.0;
    cpVect sum = cpvzero;
    for (cpShape* shape : shapes) {
        const cpFloat area = std::abs(cpShapeGetArea(shape));
        total += area;
        sum = cpvadd(sum, cpvmult(cpShapeGetCenterOfGravity(shape), area));
    }
    return total > 0.0 ? cpvmult(sum, 1.0 / total) : cpvzero;
}

// The game poses its bodies; they have no velocity for the engine to integrate.
void keepPose(cpBody*, cpFloat) {}

}  // namespace

Body::Body(CallbackType type, void* userData) : impl_(std::make_unique<Impl>()) {
    impl_->native = cpBodyNewKinematic();
    cpBodySetUserData(impl_->native, this);
    cpBodySetPositionUpdateFunc(impl_->native, keepPose);
    impl_->type = type;
    impl_->userData = userData;
}

Body::~Body() {
    if (impl_->queuedIn != nullptr) impl_->queuedIn->impl_->forget(*this);
    if (impl_->space != nullptr) {
        impl_->space->impl_->forget(*this);
        impl_->space->impl_->detach(*this);
    }
    for (cpShape* shape : impl_->nativeShapes) cpShapeFree(shape);
    cpBodyFree(impl_->native);
}

void Body::setPosition(Vec2 position) {
    cpBodySetPosition(impl_->native, cpv(position.x, position.y));
}

Vec2 Body::position() const {
    const cpVect p = cpBodyGetPosition(impl_->native);
    return {p.x, p.y};
}

Vec2 Body::centerOfMass() const {
    const cpVect p = cpBodyLocalToWorld(impl_->native, impl_->localCenter);
    return {p.x, p.y};
}

void Body::setRotation(double radians) {
    cpBodySetAngle(impl_->native, radians);
}

double Body::rotation() const {
    return cpBodyGetAngle(impl_->native);
}

CallbackType Body::callbackType() const {
    return impl_->type;
}

void Body::setCallbackType(CallbackType type) {
    impl_->type = type;
}

void* Body::userData() const {
    return impl_->userData;
}

void Body::setUserData(void* userData) {
    impl_->userData = userData;
}

void Body::addShape(const Shape& shape) {
    impl_->shapes.reserve(impl_->shapes.size() + 1);
    impl_->nativeShapes.reserve(impl_->nativeShapes.size() + 1);
    cpShape* native = makeNative(impl_->native, shape);
    impl_->shapes.push_back(shape);
    impl_->nativeShapes.push_back(native);
    impl_->localCenter = centerOf(impl_->nativeShapes);
    if (impl_->space != nullptr) cpSpaceAddShape(impl_->space->impl_->native, native);
}

void Body::clearShapes() {
    for (cpShape* shape : impl_->nativeShapes) {
        // Removing a shape reports the separation of every pair it made.
        if (impl_->space != nullptr) cpSpaceRemoveShape(impl_->space->impl_->native, shape);
        cpShapeFree(shape);
    }
    impl_->nativeShapes.clear();
    impl_->shapes.clear();
    impl_->localCenter = cpvzero;
}

std::span<const Shape> Body::shapes() const {
    return impl_->shapes;
}

Space* Body::space() const {
    return impl_->space;
}

}  // namespace physics
