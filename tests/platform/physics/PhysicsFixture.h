#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Space.h"

namespace physics::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// One call of a begin listener as the test saw it.
struct Began {
    Body* first = nullptr;
    Body* second = nullptr;
    std::size_t contacts = 0;
    Body* contactA = nullptr;
    Body* contactB = nullptr;
};

// A space, two kinds with a recording listener for (hero, enemy), and bodies owned by the test.
class PhysicsFixture : public ::testing::Test {
  protected:
    Space space;
    CallbackType hero = CallbackType::create();
    CallbackType enemy = CallbackType::create();
    std::vector<Began> began;

    Body& make(CallbackType type, const Shape& shape, Vec2 at, bool inSpace = true) {
        bodies_.push_back(std::make_unique<Body>(type));
        Body& body = *bodies_.back();
        body.addShape(shape);
        body.setPosition(at);
        if (inSpace) space.add(body);
        return body;
    }

    void record(CallbackType first, CallbackType second) {
        space.addBeginListener(first, second, [this](Body& a, Body& b, std::span<const Contact> contacts) {
            began.push_back({&a, &b, contacts.size(), contacts[0].a, contacts[0].b});
        });
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) space.step(kFrame);
    }

    // Destroys a body the test made, as an entity's end would.
    void destroy(Body& body) {
        std::erase_if(bodies_, [&](const std::unique_ptr<Body>& owned) { return owned.get() == &body; });
    }

  private:
    std::vector<std::unique_ptr<Body>> bodies_;
};

}  // namespace physics::testing
