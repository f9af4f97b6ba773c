/*
 * Checks the life of an asynchronous operation: a call starts a run, one success or failure ends
 * it, and the listeners of both outcomes are then dropped. The operation under test finishes only
 * on demand, so each test decides what happens between start and end without threads or waiting.
 */
#include "platform/services/AsyncOperation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using services::AsyncOperation;

namespace {
// Counts its runs and ends only when the test says so.
struct Manual : AsyncOperation<int, std::string> {
    int runs = 0;
    void run() override { ++runs; }
    // Opens the base class's succeed to the tests, as refuse does for fail.
    void answer(int v) { succeed(v); }
    void refuse(const std::string& why) { fail(why); }
};
}  // namespace

TEST(AsyncOperation, OneRunAtATimeAndOneAnswerPerRun) {
    auto op = std::make_shared<Manual>();
    std::vector<std::string> got;
    op->succeeded.add([&](const int& v) { got.push_back("ok " + std::to_string(v)); });
    op->failed.add([&](const std::string& e) { got.push_back("ko " + e); });
    op->call();
    op->call();
    EXPECT_EQ(op->runs, 1);
    EXPECT_TRUE(op->isRunning());
    op->answer(7);
    // The run ended with 7, so this refusal and the second answer reach nobody.
    op->refuse("late");
    op->answer(8);
    EXPECT_EQ(got, (std::vector<std::string>{"ok 7"}));
    EXPECT_FALSE(op->isRunning());
    // Both lists are emptied, even the failure list that was not notified.
    EXPECT_EQ(op->succeeded.numListeners() + op->failed.numListeners(), 0u);
}

TEST(AsyncOperation, RunsAgainWithNewListenersOnly) {
    auto op = std::make_shared<Manual>();
    int first = 0, second = 0;
    op->failed.add([&](const std::string&) { ++first; });
    op->call();
    op->refuse("x");
    // The first listener went with the first run, so the second failure raises only this one's
    // count.
    op->failed.add([&](const std::string&) { ++second; });
    op->call();
    EXPECT_EQ(op->runs, 2);
    op->refuse("y");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(AsyncOperation, AnAnswerWithoutListenersLeavesItIdle) {
    auto op = std::make_shared<Manual>();
    int failures = 0;
    op->failed.add([&](const std::string&) { ++failures; });
    op->call();
    op->answer(1);  // nobody listens to success
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(op->isRunning());
    op->call();
    op->refuse("z");
    EXPECT_EQ(failures, 0);  // the first run's listener is gone
}

TEST(AsyncOperation, ListenersRunInOrderAndACallFromOneOfThemIsIgnored) {
    auto op = std::make_shared<Manual>();
    std::vector<int> order;
    op->succeeded.add([&](const int&) {
        order.push_back(1);
        // The operation still counts as running while it notifies, so this call starts nothing and
        // runs stays 1.
        op->call();
    });
    op->succeeded.addOnce([&](const int&) { order.push_back(2); });
    op->succeeded.add([&](const int&) { order.push_back(3); });
    op->call();
    op->answer(0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(op->runs, 1);
}

TEST(AsyncOperation, KeepsItselfAliveWhileRunningAndListenersOfEndedOwnersAreDropped) {
    std::weak_ptr<Manual> weak;
    int calls = 0;
    Manual* raw = nullptr;
    {
        auto op = std::make_shared<Manual>();
        weak = op;
        raw = op.get();
        auto owner = std::make_shared<int>(0);
        // Passing owner ties the listener to that object's life; once it is gone the listener is
        // skipped.
        op->succeeded.add([&](const int&) { ++calls; }, owner);
        op->call();
    }  // the caller and the listener's owner let go
    ASSERT_FALSE(weak.expired());
    // The raw pointer is valid only because the running operation holds itself. The answer ends
    // that hold and destroys it, so raw must not be used afterwards.
    raw->answer(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(weak.expired());
}
