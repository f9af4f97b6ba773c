/*
 * Pins down the order in which the main queue runs its tasks, above all when a task posts, drains
 * or throws. Tasks append a character to a string, so the expected order reads as text. The queue
 * is static and shared by the tests, hence the clearing around each one.
 */
#include "platform/runtime/MainQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct MainQueueTest : ::testing::Test {
    void SetUp() override { runtime::MainQueue::clear(); }
    void TearDown() override { runtime::MainQueue::clear(); }
    std::string ran;
    void post(char name) {
        // The task holds a pointer to the fixture, so none may stay queued after TearDown.
        runtime::MainQueue::post([this, name] { ran += name; });
    }
};

}  // namespace

TEST_F(MainQueueTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
    post('a');
    runtime::MainQueue::post([this] {
        ran += 'b';
        post('d');
    });
    post('c');
    runtime::MainQueue::drain();
    EXPECT_EQ(ran, "abc");
    EXPECT_FALSE(runtime::MainQueue::empty());
    runtime::MainQueue::drain();
    EXPECT_EQ(ran, "abcd");
    EXPECT_TRUE(runtime::MainQueue::empty());
}

TEST_F(MainQueueTest, ADrainInsideATaskRunsOnlyTheNewerTasksAndTheOuterOneCarriesOn) {
    // The outer batch is this task and 2. The inner drain takes just the 3, then 4 is added and
    // the outer drain goes on with 2: "1342".
    runtime::MainQueue::post([this] {
        ran += '1';
        post('3');
        runtime::MainQueue::drain();  // runs 3, not 2 again
        ran += '4';
    });
    post('2');
    runtime::MainQueue::drain();
    EXPECT_EQ(ran, "1342");
    runtime::MainQueue::drain();
    EXPECT_EQ(ran, "1342");
}

TEST_F(MainQueueTest, AThrowingTaskLeavesTheQueueWorking) {
    runtime::MainQueue::post([] { throw std::runtime_error("boom"); });
    post('x');
    EXPECT_THROW(runtime::MainQueue::drain(), std::runtime_error);
    post('y');
    runtime::MainQueue::drain();
    EXPECT_EQ(ran, "y");  // the rest of the failed batch is dropped, as it always was
    // A nested drain must still work after the failure, with no leftover state from the batch that
    // threw.
    runtime::MainQueue::post([this] {
        post('z');
        runtime::MainQueue::drain();
    });
    runtime::MainQueue::drain();
    EXPECT_EQ(ran, "yz");
}
