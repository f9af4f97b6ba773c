/*
 * Checks tweens, timers and delayed calls by advancing a Juggler by hand, so the tests depend on
 * no real clock. Items go onto the juggler, advanceTime moves them by a chosen number of seconds,
 * and the test then reads the quad's properties or what the callbacks recorded. Finished items
 * leave the juggler, so several tests also look at what it still contains.
 */
#include "platform/display/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

using namespace display;

namespace {
std::shared_ptr<Quad> quad() { return std::make_shared<Quad>(10, 10); }
void step(Juggler& j, double seconds, int frames) {
    for (int i = 0; i < frames; ++i) j.advanceTime(seconds);
}
}  // namespace

TEST(Tween, MovesAlongItsTransitionAndLeavesTheClockWhenDone) {
    Juggler j;
    auto q = quad();
    int completes = 0;
    auto t = j.tween(q.get(), 1.0, "linear");
    t->animate("x", 100).animate("alpha", 0);
    t->onComplete = [&] { ++completes; };
    // A quarter of the way, x is 0 + 100 * 0.25 = 25 and alpha, falling from 1 to 0, is 0.75.
    j.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(q->x(), 25);
    EXPECT_DOUBLE_EQ(q->alpha(), 0.75);
    j.advanceTime(1.0);  // overshoot: clamps at the end
    EXPECT_DOUBLE_EQ(q->x(), 100);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(j.contains(t.get()));
    j.advanceTime(1.0);
    EXPECT_EQ(completes, 1);
}

TEST(Tween, DelayedTweenTakesItsStartValuesWhenItStartsMoving) {
    Juggler j;
    auto q = quad();
    auto t = j.tween(q.get(), 1.0);
    t->animate("x", 100).setDelay(0.5);
    j.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(q->x(), 0);
    q->setX(60);  // moved by someone else while the tween waits
    // One advance covers both parts: 0.25 uses up the rest of the delay and the remaining 0.5
    // moves the tween. Had the start been read at creation, x would be 50 instead of 80.
    j.advanceTime(0.25 + 0.5);
    EXPECT_DOUBLE_EQ(q->x(), 80);  // halfway from 60 to 100
}

TEST(Tween, RepeatsWithReverseAndCallsEachCallbackAtItsMoment) {
    Juggler j;
    auto q = quad();
    std::vector<std::string> calls;
    auto t = j.tween(q.get(), 1.0);
    t->animate("x", 10);
    // The count includes the first run, so 2 means once there and once back, with a single repeat
    // callback between them.
    t->repeatCount = 2;
    t->reverse = true;
    t->onStart = [&] { calls.push_back("start"); };
    t->onRepeat = [&] { calls.push_back("repeat"); };
    t->onComplete = [&] { calls.push_back("complete"); };
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(q->x(), 10);
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 5);
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q->x(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "repeat", "complete"}));
}

TEST(Tween, TimerWithoutTargetKeepsItsTimeOffTheClockAndIsNeverOnItTwice) {
    Juggler j;
    int fired = 0;
    auto timer = std::make_shared<Tween>(nullptr, 1.0);
    timer->onComplete = [&] { ++fired; };
    j.add(timer);
    // A second entry would advance the timer twice per call, so adding it again must change
    // nothing.
    j.add(timer);
    EXPECT_EQ(j.size(), 1u);
    j.advanceTime(0.6);
    j.remove(timer.get());
    j.advanceTime(5.0);  // off the clock: nothing moves
    EXPECT_EQ(fired, 0);
    j.add(timer);
    j.advanceTime(0.3);
    EXPECT_EQ(fired, 0);
    j.advanceTime(0.1);  // 0.6 + 0.4: the time that was left
    EXPECT_EQ(fired, 1);
    // Re-armed, it runs again for its whole length.
    timer->reset(nullptr, 0.5);
    timer->onComplete = [&] { ++fired; };
    // Finishing took the timer off the clock, so it has to be added again to run.
    j.add(timer);
    j.advanceTime(0.5);
    EXPECT_EQ(fired, 2);
}

TEST(Tween, ZeroLengthTweenFinishesAtTheFirstAdvance) {
    Juggler j;
    auto q = quad();
    bool done = false;
    auto t = j.tween(q.get(), 0);
    t->animate("y", 7);
    t->onComplete = [&] { done = true; };
    j.advanceTime(0);  // no time: nothing happens
    EXPECT_FALSE(done);
    j.advanceTime(1.0 / 60);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(q->y(), 7);
}

TEST(Tween, StopsSilentlyWhenItsTargetIsDisposed) {
    Juggler j;
    auto q = quad();
    bool called = false;
    auto t = j.tween(q.get(), 1.0);
    t->animate("x", 100);
    t->onComplete = [&] { called = true; };
    j.advanceTime(0.5);
    // The test still holds the quad after dispose, so x can be read; it stays at the 50 reached
    // after half a second.
    q->dispose();
    j.advanceTime(1.0);
    EXPECT_FALSE(called);
    EXPECT_DOUBLE_EQ(q->x(), 50);
    EXPECT_FALSE(j.contains(t.get()));
}

TEST(Tween, VisibleFlagTurnsOnAtTheStartAndOffAtTheEnd) {
    Juggler j;
    auto q = quad();
    q->setVisible(false);
    j.tween(q.get(), 1.0)->animate("visible", 1);
    j.advanceTime(0.1);
    EXPECT_TRUE(q->visible());
    // The first tween still has 0.9 s left. The next advance finishes it while the second is at
    // nine tenths and keeps the quad visible; the 0.2 after that takes the second past its end,
    // and the flag goes off.
    j.tween(q.get(), 1.0)->animate("visible", 0);
    j.advanceTime(0.9);
    EXPECT_TRUE(q->visible());
    j.advanceTime(0.2);
    EXPECT_FALSE(q->visible());
}

TEST(Tween, ColourBlendsChannelByChannel) {
    Juggler j;
    auto q = quad();
    q->setColor(0xFF0000);
    // Red falls from 255 and blue rises to 255, so both are at 127.5 halfway and round to 0x80.
    // Blending the packed number as a whole would give about 0x7F807F, with green in it.
    j.tween(q.get(), 1.0)->animate("color", 0x0000FF);
    j.advanceTime(0.5);
    EXPECT_EQ(q->color(), 0x800080u);
}

TEST(Juggler, ObjectsAddedDuringAnAdvanceWaitAndPurgeDropsEverything) {
    Juggler j;
    int late = 0;
    j.delayCall(
        [&] {
            // Due after 0.01 s, but added in the middle of a 1 s advance: it must wait for the
            // next advance even though the current one has time to spare.
            j.delayCall([&] { ++late; }, 0.01);
        },
        0.01);
    j.advanceTime(1.0);
    EXPECT_EQ(late, 0);
    j.advanceTime(1.0);
    EXPECT_EQ(late, 1);
    auto q = quad();
    j.tween(q.get(), 1)->animate("x", 5);
    j.delayCall([] {}, 3);
    EXPECT_TRUE(j.containsTweens(q.get()));
    j.purge();
    EXPECT_EQ(j.size(), 0u);
    j.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(q->x(), 0);
}

TEST(DelayedCall, RepeatsItsCountThenLeaves) {
    Juggler j;
    int calls = 0;
    auto d = j.delayCall([&] { ++calls; }, 0.5);
    d->repeatCount = 3;
    // Twelve frames make 3 s, twice the 1.5 s that three calls need, so a surplus call would show
    // in the count.
    step(j, 0.25, 12);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(j.contains(d.get()));
}
