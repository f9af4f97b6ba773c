#include "platform/runtime/MainQueue.h"

#include <mutex>
#include <vector>

namespace runtime {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gTasks;
unsigned gGcRequests = 0;
}  // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(gMutex);
    gTasks.push_back(std::move(task));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        batch.swap(gTasks);
    }
    for (auto& task : batch) task();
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
