/*
 * Checks how the physics model turns a world force into wind and gravity, and how it hands later
 * changes to the entities in its list. The Entity stub stores what it is given, logs the name of
 * the write and compares the value with what the model reports at that moment, so a test can tell
 * both the order of the writes and whether the model was updated first. The last test needs no
 * model: it moves a quad through a static function and compares positions.
 */
#include "framework/Extension/LuPhysic/LuPhysic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/Quad.h"

using namespace Ludora;

namespace {
// Records every write, with what the model itself reads at that moment.
class Entity : public ILuPhysicEntity {
  public:
    // Without a model the written value is compared with itself, so modelAlwaysAhead stays true.
    explicit Entity(const LuPhysic* model = nullptr) : model_(model) {}
    double gravityForce() const override { return gravity; }
    void setGravityForce(double v) override {
        gravity = v;
        log("gravity", v, model_ ? model_->gravityForce() : v);
    }
    double windForce() const override { return wind; }
    void setWindForce(double v) override {
        wind = v;
        log("wind", v, model_ ? model_->windForce() : v);
    }
    double weightFactor() const override { return 1; }
    double scaleTime() const override { return scale; }
    void setScaleTime(double v) override {
        scale = v;
        log("scaleTime", v, model_ ? model_->scaleTime() : v);
    }
    void ExecutePhysicBehavior() override {}

    double gravity = 0, wind = 0, scale = 1;
    std::vector<std::string> writes;
    bool modelAlwaysAhead = true;

  private:
    void log(const char* what, double written, double modelValue) {
        writes.emplace_back(what);
        // Nothing sets the flag back, so one check at the end of a test covers all the writes
        // before it.
        if (modelValue != written) modelAlwaysAhead = false;
    }
    const LuPhysic* model_;
};
}  // namespace

TEST(LuPhysic, WorldForceCasesKeepFullPrecision) {
    LuPhysic fresh;
    EXPECT_EQ(fresh.worldForceAngleRad(), 0);
    EXPECT_EQ(fresh.worldForceVelocity(), 0);
    EXPECT_EQ(fresh.windForce(), 0);
    EXPECT_EQ(fresh.gravityForce(), 0);
    EXPECT_EQ(fresh.scaleTime(), 1);
    EXPECT_TRUE(fresh.listEntity.empty());

    // Wind is cos(angle) * velocity and gravity sin(angle) * velocity. EXPECT_EQ compares exactly,
    // so a model that rounded the results or snapped tiny ones to zero would fail here.
    const double pi = std::numbers::pi;
    struct Case {
        double angle, velocity, wind, gravity;
    } cases[] = {
        {pi / 2, 2, std::cos(pi / 2) * 2, 2},
        {pi, 1, -1, std::sin(pi)},
        {1.234, 0, 0, 0},
        {-pi / 4, 3, std::cos(-pi / 4) * 3, std::sin(-pi / 4) * 3},
    };
    for (const Case& c : cases) {
        LuPhysic model;
        model.setWorldForce(c.angle, c.velocity);
        EXPECT_EQ(model.worldForceAngleRad(), c.angle);
        EXPECT_EQ(model.worldForceVelocity(), c.velocity);
        EXPECT_EQ(model.windForce(), c.wind) << c.angle;
        EXPECT_EQ(model.gravityForce(), c.gravity) << c.angle;
    }
    LuPhysic down;
    down.setWorldForce(pi / 2, 2);
    EXPECT_NE(down.windForce(), 0);  // a straight downward force still has a tiny wind
    LuPhysic left;
    left.setWorldForce(pi, 1);
    // In doubles sin(pi) is about 1.2e-16 and not 0, so a force straight to the left keeps a tiny
    // positive gravity.
    EXPECT_GT(left.gravityForce(), 0);
}

TEST(LuPhysic, WritesWindThenGravityIntoEveryEntityAfterStoringThem) {
    LuPhysic model;
    Entity first(&model), second(&model), late(&model);
    model.listEntity = {&first, &second};
    model.setWorldForce(0.5, 2);
    for (Entity* e : {&first, &second}) {
        EXPECT_EQ(e->writes, (std::vector<std::string>{"wind", "gravity"}));
        EXPECT_TRUE(e->modelAlwaysAhead);
        EXPECT_EQ(e->wind, model.windForce());
        EXPECT_EQ(e->gravity, model.gravityForce());
    }

    // Registered after a change: keeps its own values until the next one.
    late.wind = 7;
    model.listEntity.push_back(&late);
    EXPECT_EQ(late.wind, 7);
    EXPECT_TRUE(late.writes.empty());

    const double wind = model.windForce(), gravity = model.gravityForce();
    // A change of scale passes on the scale alone: late gets two scaleTime writes and still holds
    // its own wind of 7.
    model.setScaleTime(0.2);
    model.setScaleTime(1);
    EXPECT_EQ(model.windForce(), wind);
    EXPECT_EQ(model.gravityForce(), gravity);
    EXPECT_EQ(late.writes, (std::vector<std::string>{"scaleTime", "scaleTime"}));
    EXPECT_EQ(late.wind, 7);
    EXPECT_EQ(late.scale, 1);
    EXPECT_TRUE(late.modelAlwaysAhead);

    model.setGravityForce(-3);
    EXPECT_EQ(model.windForce(), wind);
    EXPECT_EQ(late.gravity, -3);
    EXPECT_EQ(first.gravity, -3);
}

TEST(LuPhysic, MoveDisplayObjectTakesOneStepPlusTheExtras) {
    // dx is cos(angle) * speed + wind and dy is sin(angle) * speed + gravity, so the third row
    // gives 1 * 3 + 1 = 4 for dy. With speed 0 the angle drops out and the quad moves by the
    // extras alone.
    struct Case {
        double angle, speed, gravity, wind, dx, dy;
    } cases[] = {
        {0, 5, 0, 0, 5, 0},
        {1.1, 0, 0.25, -1.5, -1.5, 0.25},
        {std::numbers::pi / 2, 3, 1, 0, std::cos(std::numbers::pi / 2) * 3, 4},
    };
    for (const Case& c : cases) {
        display::Quad q(10, 10);
        q.setPosition(100, 50);
        LuPhysic::MoveDisplayObject(q, c.angle, c.speed, c.gravity, c.wind);
        EXPECT_DOUBLE_EQ(q.x(), 100 + c.dx);
        EXPECT_DOUBLE_EQ(q.y(), 50 + c.dy);
    }
}
