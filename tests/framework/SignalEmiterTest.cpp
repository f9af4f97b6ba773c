/*
 * Checks how an emitter delivers signals to receivers registered under a type string: order,
 * repeats, removal, registration during a delivery and receivers that are gone. Each Recorder
 * appends its name and the signal's address to the fixture's log and then runs an optional
 * callback, so a test compares that log with the calls it expects.
 */
#include "framework/Extension/Signal/SignalEmiter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Ludora;

namespace {
struct Delivery {
    std::string receiver;
    // Kept only to compare addresses, which tells the emitted signal itself from a copy.
    const Signal* signal;
};

class Recorder : public ISignalReceiver {
  public:
    Recorder(std::string name, std::vector<Delivery>& log) : name_(std::move(name)), log_(log) {}
    void ReceiveSignal(Signal& signal) override {
        log_.push_back({name_, &signal});
        if (onReceive) onReceive(signal);
    }
    std::function<void(Signal&)> onReceive;

  private:
    std::string name_;
    std::vector<Delivery>& log_;
};

// Two receivers, a and b, and the log of every delivery.
class SignalEmiterTest : public ::testing::Test {
  protected:
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& d : log) out.push_back(d.receiver);
        return out;
    }
    // Declared before a and b, which hold references to it, so that it is built first and
    // destroyed last.
    std::vector<Delivery> log;
    std::shared_ptr<Recorder> a = std::make_shared<Recorder>("a", log);
    std::shared_ptr<Recorder> b = std::make_shared<Recorder>("b", log);
    SignalEmiter emitter;
};
}  // namespace

TEST_F(SignalEmiterTest, DeliversTheVerySignalInOrderOnlyToItsTypeAndOncePerRegistration) {
    emitter.AddISignalReceiver(a, "ActionPadType");
    emitter.AddISignalReceiver(b, "ActionPadType");
    emitter.AddISignalReceiver(a, "ActionPadType");
    emitter.AddISignalReceiver(b, "Other");

    Signal pad("ActionPadType", 2);
    emitter.EmitSignal(pad);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "a"}));
    for (const auto& d : log) EXPECT_EQ(d.signal, &pad);

    log.clear();
    Signal nobody("Nobody");
    emitter.EmitSignal(nobody);
    EXPECT_TRUE(log.empty());

    // One sender keeps one signal and changes its data between emissions.
    std::vector<int> seen;
    a->onReceive = [&seen](Signal& s) { seen.push_back(std::any_cast<int>(s.signaldata)); };
    for (int action : {0, 1, 2}) {
        pad.signaldata = action;
        emitter.EmitSignal(pad);
    }
    // Receiver a is registered twice under this type, so each value arrives twice.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 2}));
}

TEST_F(SignalEmiterTest, RemovalTakesTheFirstRegistrationOnlyAndIgnoresWhatIsNotThere) {
    emitter.AddISignalReceiver(a, "T");
    emitter.AddISignalReceiver(b, "T");
    emitter.AddISignalReceiver(a, "T");

    // Neither type has a registration, and the stranger below was never added to "T"; all three
    // removals must leave the list as it is.
    emitter.RemoveISignalReceiver(a.get(), "NoList");
    emitter.RemoveISignalReceiver(a.get(), "U");
    Recorder stranger("s", log);
    emitter.RemoveISignalReceiver(&stranger, "T");
    // Takes the first a out of a, b, a, which leaves b, a.
    emitter.RemoveISignalReceiver(a.get(), "T");

    Signal s("T");
    emitter.EmitSignal(s);
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SignalEmiterTest, ReceiversAddedDuringDeliveryAreCalledLastInTheSameEmission) {
    auto late = std::make_shared<Recorder>("late", log);
    emitter.AddISignalReceiver(a, "T");
    emitter.AddISignalReceiver(b, "T");
    bool added = false;
    a->onReceive = [&](Signal&) {
        if (added) return;
        added = true;
        // Enough to make the list move in memory while it is being walked.
        for (int i = 0; i < 16; ++i) emitter.AddISignalReceiver(late, "T");
    };
    Signal s("T");
    emitter.EmitSignal(s);
    // The 16 late registrations follow a and b, so one emission makes 18 deliveries.
    std::vector<std::string> expected{"a", "b"};
    expected.insert(expected.end(), 16, "late");
    EXPECT_EQ(names(), expected);
}

TEST_F(SignalEmiterTest, SkipsAReceiverThatNoLongerExists) {
    emitter.AddISignalReceiver(a, "T");
    emitter.AddISignalReceiver(b, "T");
    // Drops the test's only owning pointer. If the emitter kept the receiver alive, a would still
    // show up in the log.
    a.reset();
    Signal s("T");
    emitter.EmitSignal(s);
    EXPECT_EQ(names(), (std::vector<std::string>{"b"}));
}
