#include "platform/runtime/MainQueue.h"

#include <mutex>
#include <vector>

#include "platform/runtime/ReusedBatch.h"

namespace runtime {
namespace {
using Tasks = std::vector<std::function<void()>>;
std::mutex gMutex;
Tasks gTasks;
// The two buffers trade places at each drain and keep their room: posting in steady play (a sound's
// end every few frames) allocates nothing, on the audio thread least of all.
ReusedBatch<std::function<void()>> gRunning;
unsigned gGcRequests = 0;
}  // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(gMutex);
    gTasks.push_back(std::move(task));
}

void MainQueue::drain() {
    ReusedBatch<std::function<void()>>::Run run(gRunning);
    {
        std::lock_guard lock(gMutex);
        run.items().swap(gTasks);
    }
    for (auto& task : run.items()) task();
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
