/*
 * Checks a component that appears and disappears by tweens: its state, touchability, visibility
 * and events, on the plain paths, when two tweens overlap, with a delay and under a paused scene.
 * The tests put a panel from the fixture into a known look with SetHideProperties (x at -100) or
 * SetDiplayProperties (x at 0), start a tween, step whole frames and compare how the panel stands
 * with the events gathered in heard. The last test covers the overlay, which follows the same
 * rules with a full-size quad as its child.
 */
#include "framework/Extension/Uc/LuUcA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UcFixture.h"
#include "framework/Extension/Uc/LuUcAOverlay.h"
#include "platform/display/Quad.h"

using namespace Ludora;
using namespace Ludora::fixtures;

namespace {
using Strings = std::vector<std::string>;
using Step = std::function<void(Panel&, LudoraTestStage&)>;

// What a panel should show at one moment. As the cases below run through them, state 1 is on the
// way in, 2 is appeared, 3 is on the way out and 4 is disappeared.
struct Look {
    int state;
    bool touchable, visible;
    double x;  // NaN: somewhere on the way
};

void expectLook(const Panel& p, const Look& look, const std::string& where) {
    EXPECT_EQ(p.stateType(), look.state) << where;
    EXPECT_EQ(p.touchable(), look.touchable) << where;
    EXPECT_EQ(p.visible(), look.visible) << where;
    // NaN is equal to nothing, not even to itself, so it can mark an x that is not to be checked,
    // but it has to be found with isnan.
    if (!std::isnan(look.x)) {
        EXPECT_DOUBLE_EQ(p.x(), look.x) << where;
    }
}

constexpr double kOnTheWay = std::numeric_limits<double>::quiet_NaN();
// At 60 frames per second 0.3 s is 18 frames. A second tween begun 9 frames after the first ends
// at frame 27, well within 40.
constexpr int kAllTweensDone = 40;  // frames: two overlapping 0.3 s tweens are over by then
}  // namespace

TEST_F(UcTest, StatesTouchabilityVisibilityAndEventsOfEveryPath) {
    const Step none = [](Panel&, LudoraTestStage&) {};
    const Step hide = [](Panel& p, LudoraTestStage&) { p.SetHideProperties(); };
    const Step show = [](Panel& p, LudoraTestStage&) { p.SetDiplayProperties(); };
    // A case runs setup, drops the events heard so far, runs action, and is then checked twice:
    // right after the call and again 40 frames later. eventsAtEnd lists everything since the drop,
    // so it repeats what eventsAtOnce already holds.
    struct Case {
        const char* name;
        Step setup, action;
        Look atOnce;
        Strings eventsAtOnce;
        Look atEnd;
        Strings eventsAtEnd;
    } cases[] = {
        {"construction", none, none, {2, true, true, 0}, {}, {2, true, true, 0}, {}},
        {"SetDiplayProperties",
         [](Panel& p, LudoraTestStage&) {
             p.SetHideProperties();
             // SetDiplayProperties leaves this flag alone, so false has to survive both checks.
             // Appears differs: it makes the panel touchable again on completion.
             p.setTouchable(false);
         },
         show,
         {2, false, true, 0},
         {},
         {2, false, true, 0},
         {}},
        {"SetHideProperties", none, hide, {4, true, false, -100}, {}, {4, true, false, -100}, {}},
        {"Appears from dissapeared",
         hide,
         [](Panel& p, LudoraTestStage&) { p.Appears(); },
         {1, false, true, -100},
         {AS},
         {2, true, true, 0},
         {AS, AC}},
        {"Appears in appeared",
         [](Panel& p, LudoraTestStage&) {
             p.SetDiplayProperties();
             // Since the panel has already appeared, Appears runs no tween and sends no start
             // event; it completes within the call, which is why touchable is true again at once.
             p.setTouchable(false);
         },
         [](Panel& p, LudoraTestStage&) { p.Appears(); },
         {2, true, true, 0},
         {AC},
         {2, true, true, 0},
         {AC}},
        {"Dissapears from appeared",
         show,
         [](Panel& p, LudoraTestStage&) { p.Dissapears(); },
         {3, false, true, 0},
         {DS},
         {4, false, false, -100},
         {DS, DC}},
        {"Dissapears in dissapeared",
         hide,
         [](Panel& p, LudoraTestStage&) { p.Dissapears(); },
         {4, false, false, -100},
         {DC},
         {4, false, false, -100},
         {DC}},
        {"Dissapears while appearing",
         [](Panel& p, LudoraTestStage& s) {
             p.SetHideProperties();
             p.Appears();
             // Nine frames are half of the 18-frame appearance, so the disappearance begins with
             // the first tween still running. That tween is not cancelled: its completion is still
             // heard, between the start and the completion of the disappearance.
             s.frames(9);
         },
         [](Panel& p, LudoraTestStage&) { p.Dissapears(); },
         {3, false, true, kOnTheWay},
         {DS},
         {4, false, false, -100},
         {DS, AC, DC}},
    };
    for (const Case& c : cases) {
        auto panel = addPanel();
        c.setup(*panel, stage);
        heard.clear();
        c.action(*panel, stage);
        expectLook(*panel, c.atOnce, std::string(c.name) + ", at once");
        EXPECT_EQ(heardTypes(), c.eventsAtOnce) << c.name;
        stage.frames(kAllTweensDone);
        expectLook(*panel, c.atEnd, std::string(c.name) + ", at the end");
        EXPECT_EQ(heardTypes(), c.eventsAtEnd) << c.name;
        for (const Heard& h : heard) EXPECT_EQ(h.target, panel.get()) << c.name;
        scene->removeChild(panel.get());
    }
}

TEST_F(UcTest, HideThenAppearMidTweenRunsBothAndTheLastToEndDecides) {
    auto panel = addPanel();
    panel->SetDiplayProperties();
    panel->Dissapears();
    stage.frames(9);
    // The hide tween, begun at frame 0, ends at frame 18 and leaves the panel disappeared and
    // invisible. The show tween, begun at frame 9, ends at frame 27 and turns both round again.
    panel->Appears();
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appears);
    stage.frames(9);  // the hide tween ends: 18 frames of 1/60 s
    ASSERT_EQ(heardTypes(), (Strings{DS, AS, DC}));
    // The entry in heard has a state and a visibility of its own, and both must already be those
    // of the finished disappearance.
    EXPECT_EQ(heard[2].state, LuUcAStateType::dissapeared);
    EXPECT_FALSE(heard[2].visible);
    EXPECT_EQ(panel->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(panel->visible());

    stage.frames(9);
    ASSERT_EQ(heardTypes(), (Strings{DS, AS, DC, AC}));
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appeared);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->touchable());
    EXPECT_DOUBLE_EQ(panel->x(), 0);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
}

TEST_F(UcTest, ADelayedAppearIsVisibleAndUntouchableAndStartsFromWhereThePanelStandsWhenItMoves) {
    auto panel = addPanel();
    panel->SetHideProperties();
    // 0.4 s is 24 frames, so after 12 + 11 = 23 frames the tween has yet to move, and three more
    // take it past the delay.
    panel->TweenAnimationDelayAppear = 0.4;
    panel->Appears();
    EXPECT_EQ(heardTypes(), (Strings{AS}));
    stage.frames(12);
    // The start value is read when the delay is over, so x falls from 50 towards 0. Had it been
    // read at the call, x would start again near -100 and fail the check for more than 0.
    panel->setX(50);  // moved by someone else while the tween waits
    stage.frames(11);
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appears);
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(panel->touchable());
    EXPECT_DOUBLE_EQ(panel->x(), 50);
    EXPECT_DOUBLE_EQ(panel->alpha(), 0);
    stage.frames(3);
    EXPECT_LT(panel->x(), 50);
    EXPECT_GT(panel->x(), 0);
    stage.frames(20);
    EXPECT_EQ(heardTypes(), (Strings{AS, AC}));
    EXPECT_DOUBLE_EQ(panel->x(), 0);
}

TEST_F(UcTest, WithVisibilityManagementOffNoPathChangesVisibility) {
    const std::function<void(Panel&)> paths[] = {
        [](Panel& p) { p.SetDiplayProperties(); },
        [](Panel& p) { p.SetHideProperties(); },
        [](Panel& p) {
            p.SetHideProperties();
            p.Appears();
        },
        [](Panel& p) {
            p.SetDiplayProperties();
            p.Dissapears();
        },
        [](Panel& p) {
            p.SetHideProperties();
            p.Dissapears();
        },
    };
    // Both values are needed: with one alone, a path that sets visible to that same value would go
    // unnoticed.
    for (bool visible : {true, false}) {
        for (std::size_t i = 0; i < std::size(paths); ++i) {
            auto panel = addPanel();
            panel->manageVisibility = false;
            panel->setVisible(visible);
            paths[i](*panel);
            EXPECT_EQ(panel->visible(), visible) << "path " << i;
            stage.frames(kAllTweensDone);
            EXPECT_EQ(panel->visible(), visible) << "path " << i;
        }
    }
}

TEST_F(UcTest, EventsCarryTheCallsDataAndCallbacksRunAtEveryCompletion) {
    struct Reward {
        int coins;
    };
    auto reward = std::make_shared<Reward>(Reward{40});
    std::vector<std::any> data;
    for (const char* type : {LuUcAEvent::ON_APPEAR_START, LuUcAEvent::ON_APPEAR_COMPLETE,
                             LuUcAEvent::ON_DISSAPEAR_START, LuUcAEvent::ON_DISSAPEAR_COMPLETE})
        scene->addEventListener(type, [&data](runtime::Event& e) { data.push_back(e.data()); });
    auto panel = addPanel();
    int appeared = 0, hidden = 0;
    panel->functionCallBack_Appears_OnComplete = [&] { ++appeared; };
    panel->functionCallBack_Dissapears_OnComplete = [&] { ++hidden; };

    panel->SetHideProperties();
    panel->Appears(reward);
    stage.frames(kAllTweensDone);
    panel->Appears(reward);  // already appeared: completion at once
    panel->Dissapears(7);
    stage.frames(kAllTweensDone);
    // Start and completion of the first Appears, completion alone for the second, then start and
    // completion of the disappearance. The first three carry the reward and the last two the 7.
    ASSERT_EQ(data.size(), 5u);
    // Comparing shared_ptrs compares addresses, so the listener must get the very object that was
    // passed and not a copy of it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::any_cast<std::shared_ptr<Reward>>(data[i]), reward);
    EXPECT_EQ(std::any_cast<int>(data[3]), 7);
    EXPECT_EQ(std::any_cast<int>(data[4]), 7);
    EXPECT_EQ(appeared, 2);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UcTest, AnImmediateSetWithAnUnknownNameFailsAfterSettingTheStateAndTheEntriesBeforeIt) {
    auto panel = addPanel();
    // alpha, bogus, x is both the written and the alphabetical order, so alpha is applied before
    // the failure, while x behind it is not reached and stays at 0 instead of 30.
    panel->HideProperties = {{"alpha", 0.5}, {"bogus", 1}, {"x", 30}};
    try {
        panel->SetHideProperties();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        const std::string what = e.what(), prefix(LuUcA::kBadPropertiesMessage);
        // Needed because what[prefix.size()] is read below and has to be a character of the cause.
        ASSERT_GT(what.size(), prefix.size());
        EXPECT_EQ(what.substr(0, prefix.size()), prefix);
        EXPECT_NE(what[prefix.size()], ' ');  // the cause follows at once
        EXPECT_NE(what.find("bogus"), std::string::npos);
    }
    // The state is set before the properties are applied, and a failure does not undo it. Code
    // that catches this error is left with a panel in the new state and only part of its look.
    EXPECT_EQ(panel->stateType(), LuUcAStateType::dissapeared);
    EXPECT_DOUBLE_EQ(panel->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(panel->x(), 0);

    // The tweened path does not check.
    panel->DisplayProperties["bogus"] = 2;
    EXPECT_NO_THROW(panel->Appears());
    stage.frames(kAllTweensDone);
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appeared);
}

TEST_F(UcTest, PausingTheSceneFreezesTheTweens) {
    auto panel = addPanel();
    panel->SetHideProperties();
    panel->Appears();
    stage.frames(6);
    const double x = panel->x();
    scene->Pause();
    stage.frames(kAllTweensDone);
    EXPECT_DOUBLE_EQ(panel->x(), x);
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appears);
    // The 40 paused frames would have been enough to finish the tween. They do not count, so it
    // goes on from where it stood after six frames and completes with no event sent twice.
    scene->Resume();
    stage.frames(kAllTweensDone);
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appeared);
    EXPECT_EQ(heardTypes(), (Strings{AS, AC}));
}

TEST_F(UcTest, TheOverlayStartsHiddenCoversTheGameAndTakesTouchesOnceShown) {
    auto overlay = std::make_shared<LuUcAOverlay>(scene.get(), 0xFFFFFF, 0.3);
    scene->addChild(overlay);
    EXPECT_EQ(overlay->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(overlay->visible());
    EXPECT_FALSE(overlay->touchable());
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0);
    ASSERT_EQ(overlay->numChildren(), 1u);
    auto* veil = dynamic_cast<display::Quad*>(overlay->getChildAt(0));
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->color(), 0xFFFFFFu);
    // 800 by 450 is the size the test stage is created with.
    EXPECT_DOUBLE_EQ(veil->width(), 800);
    EXPECT_DOUBLE_EQ(veil->height(), 450);

    overlay->TweenTransitionAppear = "easeOut";
    overlay->Appears();
    EXPECT_TRUE(overlay->visible());
    // The overlay is visible from the start of its appearance but takes no touches until that is
    // complete, so the same point hits nothing now and the veil later.
    EXPECT_EQ(scene->hitTest({400, 200}), nullptr);
    stage.frames(kAllTweensDone);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0.3);
    EXPECT_TRUE(overlay->touchable());
    EXPECT_EQ(scene->hitTest({400, 200}), veil);
}
