// One physics step of a busy game screen: 200 moving kinematic sensor bodies of mixed shapes on an
// 800 x 450 stage, 20 listeners over nine kinds. Each iteration poses every body, then steps;
// contacts_per_step counts the contact records the listeners received.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/Space.h"

namespace {

using physics::Body;
using physics::CallbackType;
using physics::Contact;
using physics::Shape;

constexpr double kWidth = 800.0;
constexpr double kHeight = 450.0;
constexpr int kBodies = 200;

struct Mover {
    std::unique_ptr<Body> body;
    double x, y, heading, speed, spin;
};

class Scene {
  public:
    explicit Scene(int listeners) {
        for (CallbackType& kind : kinds_) kind = CallbackType::create();
        std::mt19937 random(42);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int i = 0; i < kBodies; ++i) addBody(i, random, unit);
        for (int i = 0; i < listeners; ++i) {
            space_.addBeginListener(kinds_[i % kinds_.size()], kinds_[(i * 4 + 1) % kinds_.size()],
                                    [this](Body&, Body&, std::span<const Contact> c) { began_ += c.size(); });
        }
    }

    void frame() {
        pose();
        space_.step(1.0 / 60.0);
    }

    // What the entities do before the step: move and copy their pose onto their body.
    void pose() {
        for (Mover& m : movers_) {
            m.heading += m.spin;
            m.x = std::fmod(m.x + std::cos(m.heading) * m.speed + kWidth, kWidth);
            m.y = std::fmod(m.y + std::sin(m.heading) * m.speed + kHeight, kHeight);
            m.body->setPosition({m.x, m.y});
            m.body->setRotation(m.heading);
        }
    }

    std::uint64_t began() const { return began_; }

  private:
    void addBody(int i, std::mt19937& random, std::uniform_real_distribution<double>& unit) {
        auto body = std::make_unique<Body>(kinds_[i % kinds_.size()]);
        // The game's shapes and sensor bits: missile hulls, rocks, pickups, walls.
        switch (i % 4) {
            case 0:
                body->addShape(Shape::polygon({{6.0, -7.0}, {40.0, 0.0}, {6.0, 7.0}}, {2, 7}));
                break;
            case 1:
                body->addShape(Shape::circle(10.0 + 10.0 * unit(random)));
                break;
            case 2:
                body->addShape(Shape::circle(14.0, {}, {8, 9}));
                break;
            default:
                body->addShape(Shape::box(69.0, 10.0, {1, 3}));
                break;
        }
        space_.add(*body);
        movers_.push_back({std::move(body), unit(random) * kWidth, unit(random) * kHeight,
                           unit(random) * 6.28, 1.0 + 4.0 * unit(random), (unit(random) - 0.5) * 0.05});
    }

    physics::Space space_;
    std::array<CallbackType, 9> kinds_;
    std::vector<Mover> movers_;
    std::uint64_t began_ = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) scene.frame();  // past the first frame's burst of overlaps
    const std::uint64_t before = scene.began();
    for (auto _ : state) scene.frame();
    state.counters["contacts_per_step"] = benchmark::Counter(static_cast<double>(scene.began() - before) /
                                                             static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Unit(benchmark::kMicrosecond);

// The posing alone, to tell how much of the figure above is the step itself.
void BM_PoseOnly(benchmark::State& state) {
    Scene scene(20);
    for (auto _ : state) scene.pose();
}
BENCHMARK(BM_PoseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
