// Steady-play costs of the toolkit once everything is built: reviving and retiring pooled objects
// and emitting signals. Every global operator new is counted; heap_allocs_per_iter is the number
// of heap allocations one iteration makes (0 is the goal: pools are filled up front and emission
// reuses one signal).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "framework/Extension/Signal/SignalEmiter.h"

namespace {
using namespace Ludora;

class Missile : public IPoolable {
  public:
    explicit Missile(std::shared_ptr<int> scene) : scene_(std::move(scene)) {}
    bool isAlive() const override { return alive_; }
    void setIsAlive(bool alive) override { alive_ = alive; }
    void SetBornProperties() override { life_ = 600; }
    void SetDieProperties() override { alive_ = false; }

  private:
    std::shared_ptr<int> scene_;
    bool alive_ = false;
    int life_ = 0;
};

class Plane : public ISignalReceiver {
  public:
    void ReceiveSignal(Signal& signal) override { action_ += std::any_cast<int>(signal.signaldata); }
    int action_ = 0;
};

void reportAllocations(benchmark::State& state, long long before) {
    state.counters["heap_allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(bench::heapAllocations() - before), benchmark::Counter::kAvgIterations);
}

// A full wave: every object of a 30-object pool spawned (the last request finds none), then all retired.
void BM_PoolSpawnAndKill(benchmark::State& state) {
    Pool pool = Pool::Of<Missile>(30, std::make_shared<int>(0));
    const long long before = bench::heapAllocations();
    for (auto _ : state) {
        while (std::shared_ptr<IPoolable> object = pool.SpawnOneObject())
            benchmark::DoNotOptimize(object.get());
        for (const auto& object : pool.iPoolableObjects()) object->SetDieProperties();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_PoolSpawnAndKill);

// The placer's way: the first dead object, born by its owner.
void BM_PoolReviveThroughGetOneDieObject(benchmark::State& state) {
    Pool pool = Pool::Of<Missile>(30, std::make_shared<int>(0));
    for (int i = 0; i < 29; ++i) pool.SpawnOneObject();
    const long long before = bench::heapAllocations();
    for (auto _ : state) {
        std::shared_ptr<IPoolable> object = pool.GetOneDieObject();
        object->SetBornProperties();
        object->setIsAlive(true);
        object->SetDieProperties();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_PoolReviveThroughGetOneDieObject);

// One reused "ActionPadType" signal, its data changed before each emission.
void BM_EmitSignal(benchmark::State& state) {
    SignalEmiter emitter;
    std::vector<std::shared_ptr<Plane>> receivers;
    for (int i = 0; i < state.range(0); ++i) {
        receivers.push_back(std::make_shared<Plane>());
        emitter.AddISignalReceiver(receivers.back(), "ActionPadType");
    }
    emitter.AddISignalReceiver(receivers.front(), "Other");
    Signal signal("ActionPadType", 0);
    int action = 0;
    const long long before = bench::heapAllocations();
    for (auto _ : state) {
        signal.signaldata = action;
        action = (action + 1) % 3;
        emitter.EmitSignal(signal);
    }
    reportAllocations(state, before);
    benchmark::DoNotOptimize(receivers.front()->action_);
}
BENCHMARK(BM_EmitSignal)->Arg(1)->Arg(8);
}  // namespace

BENCHMARK_MAIN();
