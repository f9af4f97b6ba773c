/*
 * Checks the event dispatcher's delivery rules and the flags of a single event. Listeners run in
 * the order they were added, and the tests change the list while delivery is under way: adding,
 * removing, stopping, or losing the owner that guards a listener. Calls are counted through
 * captured locals.
 */
#include "platform/runtime/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using runtime::Event;
using runtime::EventDispatcher;

TEST(EventDispatcher, DeliversInOrderAndListenersAddedDuringDeliveryWaitForTheNextEvent) {
    EventDispatcher d;
    std::vector<std::string> calls;
    d.addEventListener("e", [&](Event&) {
        calls.push_back("first");
        // Runs on both dispatches, so a second "late" is added during the second one; it waits
        // too, which is why "late" appears only once below.
        d.addEventListener("e", [&](Event&) { calls.push_back("late"); });
    });
    d.addEventListener("e", [&](Event&) { calls.push_back("second"); });
    d.dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    d.dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDeliveryIsNotCalled) {
    EventDispatcher d;
    int secondCalls = 0;
    runtime::ListenerId second = 0;
    // Captures `second` by reference because its id is known only after the next line has run.
    d.addEventListener("e", [&](Event&) { d.removeEventListener("e", second); });
    second = d.addEventListener("e", [&](Event&) { ++secondCalls; });
    d.dispatchEventWith("e");
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(d.listenerCount("e"), 1u);
}

TEST(EventDispatcher, GuardedListenerStopsWhenItsOwnerIsGone) {
    EventDispatcher d;
    int calls = 0;
    auto owner = std::make_shared<int>(1);
    d.addEventListener("e", [&](Event&) { ++calls; }, owner);
    d.dispatchEventWith("e");
    // Drops the last reference, which works only because the dispatcher does not keep the owner
    // alive itself.
    owner.reset();
    d.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d.listenerCount("e"), 0u);
}

TEST(EventDispatcher, StopImmediatePropagationSkipsTheRestAndRemoveAllClearsEveryType) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("e", [&](Event& e) {
        ++calls;
        e.stopImmediatePropagation();
    });
    d.addEventListener("e", [&](Event&) { ++calls; });
    d.addEventListener("f", [&](Event&) { ++calls; });
    d.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    // Without arguments it clears all types, so neither "e" nor "f" adds to the count afterwards.
    d.removeEventListeners();
    d.dispatchEventWith("e");
    d.dispatchEventWith("f");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.hasAnyListener());
}

TEST(Event, OnlyCancelableEventsCanBePreventedAndTextFormNamesTheFields) {
    Event plain("a", false, false), cancelable("b", true, true);
    plain.preventDefault();
    cancelable.preventDefault();
    EXPECT_FALSE(plain.isDefaultPrevented());
    EXPECT_TRUE(cancelable.isDefaultPrevented());
    // The event is already prevented here, but the text form does not show that.
    EXPECT_EQ(cancelable.toString(), "[Event type=\"b\" bubbles=true cancelable=true eventPhase=0]");
}
