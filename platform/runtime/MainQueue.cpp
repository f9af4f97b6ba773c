#include "platform/runtime/MainQueue.h"

#include <mutex>
#include <vector>

namespace runtime {
namespace {
using Tasks = std::vector<std::function<void()>>;
std::mutex gMutex;
Tasks gTasks;
// The two buffers trade places at each drain and keep their room: posting in steady play (a sound's
// end every few frames) allocates nothing, on the audio thread least of all.
Tasks gRunning;
bool gDraining = false;
unsigned gGcRequests = 0;

// A task that drains again runs what was posted since from a buffer of its own.
struct DrainScope {
    Tasks nested;
    Tasks& batch;
    const bool outer;
    DrainScope() : batch(gDraining ? nested : gRunning), outer(!gDraining) { gDraining = true; }
    ~DrainScope() {
        batch.clear();
        if (outer) gDraining = false;
    }
};
}  // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(gMutex);
    gTasks.push_back(std::move(task));
}

void MainQueue::drain() {
    DrainScope scope;
    {
        std::lock_guard lock(gMutex);
        scope.batch.swap(gTasks);
    }
    for (auto& task : scope.batch) task();
}

bool MainQueue::empty() {
    std::lock_guard lock(gMutex);
    return gTasks.empty();
}

void MainQueue::clear() {
    std::lock_guard lock(gMutex);
    gTasks.clear();
}

void requestGarbageCollection() { ++gGcRequests; }
unsigned garbageCollectionRequests() { return gGcRequests; }

}  // namespace runtime
