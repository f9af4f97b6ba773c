#pragma once
// Work handed to the game thread. Anything may post (other threads included); the frame loop drains
// the queue once per frame, before the frame's update.
#include <functional>

namespace runtime {

class MainQueue {
public:
    static void post(std::function<void()> task);
    // Runs the tasks posted so far; tasks posted while draining run at the next drain.
    static void drain();
    static bool empty();
    // Drops every pending task (tests, shutdown).
    static void clear();
};

// Asks the runtime to collect garbage. Nothing is garbage-collected here; the request is counted so
// that tests can see where the framework asks for it.
void requestGarbageCollection();
unsigned garbageCollectionRequests();

}  // namespace runtime
