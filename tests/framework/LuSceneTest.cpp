/*
 * Drives scenes through LuLudora::setScene and whole frames, and checks the order of the lifecycle
 * steps, what happens when a change is asked for from inside a start or an update, and how managed
 * objects, tweens, camera and colour follow the scene. LoggingScene and Managed write to one
 * shared log, which tests clear after their set-up and compare afterwards. Their std::function
 * hooks let a test act in the middle of a step, which is how nested changes and edits of the
 * managed list are set off.
 */
#include "framework/Core/LuScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Harness.h"
#include "framework/Core/LuBackstage.h"
#include "framework/Core/LuCamera.h"
#include "platform/display/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

using namespace Ludora;

namespace {
using Log = std::vector<std::string>;

// A scene that logs its lifecycle and whether it is on the stage at each step.
class LoggingScene : public LuScene {
public:
    LoggingScene(std::string n, Log& log) : name(std::move(n)), log_(log) {}
    std::string_view QualifiedTypeName() const override { return "Test::LoggingScene"; }
    // PreInitAsync, PreEndAsync, End and dispose log before the base call, while Init, Draw and
    // Start log after it. An entry for dispose therefore tells whether the scene still had a
    // parent when its disposal began.
    void PreInitAsync() override { note("preInit"), LuScene::PreInitAsync(); }
    void Init() override { LuScene::Init(), note("init"), failAt("init"); }
    void Draw() override { LuScene::Draw(), note("draw"), failAt("draw"); }
    void Start() override {
        LuScene::Start();
        note("start");
        // The hook runs before failAt, so one and the same start can ask for another scene and
        // then throw.
        if (onStart) onStart();
        failAt("start");
    }
    void PreEndAsync() override { note("preEnd"), LuScene::PreEndAsync(); }
    void End() override { note("end"), LuScene::End(); }
    void dispose() override { note("dispose"), LuScene::dispose(); }
    void Update() override {
        if (onUpdate) onUpdate();
        LuScene::Update();
    }
    std::function<void()> onStart, onUpdate;
    std::string name;
    std::string throwAt;  // the lifecycle step that throws, if any

private:
    void failAt(const char* step) {
        if (throwAt == step) throw std::runtime_error(name + " failed in " + step);
    }
    // The plus sign marks an entry written while the scene has a parent, so order and presence on
    // the stage are compared in one string: "B:draw" comes before B joins the stage, "B:start+"
    // after.
    void note(const char* step) { log_.push_back(name + ":" + step + (parent() ? "+" : "")); }
    Log& log_;
};

// The onUpdate hook runs after the Update entry is written, so whatever the hook sets off stands
// behind that entry in the log.
class Managed : public ISceneManagable {
public:
    Managed(std::string n, Log& log) : name(std::move(n)), log_(log) {}
    void Draw() override { log_.push_back(name + ".Draw"); }
    void Start() override { log_.push_back(name + ".Start"); }
    void Update() override {
        log_.push_back(name + ".Update");
        if (onUpdate) onUpdate();
    }
    void AfterUpdate() override { log_.push_back(name + ".AfterUpdate"); }
    void Pause() override { log_.push_back(name + ".Pause"); }
    void Resume() override { log_.push_back(name + ".Resume"); }
    void End() override { log_.push_back(name + ".End"); }
    std::function<void()> onUpdate;
    std::string name;

private:
    Log& log_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { h.ready(); }
    Log log;  // before the harness: its shutdown disposes scenes that still write here
    test::Harness h;
};
}  // namespace

TEST_F(SceneTest, AWholeChangeRunsInOrderAndTheNewSceneIsShownAfterItsDraw) {
    auto a = std::make_shared<LoggingScene>("A", log);
    LuLudora::setScene(a);
    // Drops the entries of A's own start, so the log below holds the change from A to B alone.
    log.clear();
    h.trace.clear();
    unsigned gcBefore = runtime::garbageCollectionRequests();
    auto b = std::make_shared<LoggingScene>("B", log);
    LuLudora::setScene(b);
    // A is disposed while still on stage ("+"), then removed; B joins the stage after its Draw.
    EXPECT_EQ(log, (Log{"A:preEnd+", "A:end+", "A:dispose+", "B:preInit", "B:init", "B:draw", "B:start+"}));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(std::count(h.trace.begin(), h.trace.end(), "scene"), 1);
    EXPECT_EQ(b->luSceneState(), EnumLuSceneState::UPDATE);
    EXPECT_EQ(a->luSceneState(), EnumLuSceneState::END);
    EXPECT_GE(runtime::garbageCollectionRequests(), gcBefore + 2);  // the disposal and the start
}

TEST_F(SceneTest, TraceLinesOfAFreshSceneCarryNameAndState) {
    h.trace.clear();
    LuLudora::setScene(std::make_shared<LuScene>());
    // The number at the end is the state when the line is written. A step's opening line still
    // shows the old state, so the draw opens with 2 and closes with 3, and the start opens with 3
    // and closes with 4.
    const Log expected{"LuScene - PreInitAsync Ludora.Core::LuScene 1", "LuScene - Init Ludora.Core::LuScene 2",
                       "LuScene - Draw START - Ludora.Core::LuScene 2", "LuScene - Draw END - Ludora.Core::LuScene 3",
                       "LuScene - start START - Ludora.Core::LuScene 3",
                       "LuScene - start END - Ludora.Core::LuScene 4",
                       "LuScene - ReadyToUpdate - Ludora.Core::LuScene 5"};
    // Asserted first because the next line steps back from end() by that many entries. Only the
    // tail is compared, so other trace lines may come before it.
    ASSERT_GE(h.trace.size(), expected.size());
    EXPECT_EQ(Log(h.trace.end() - static_cast<long>(expected.size()), h.trace.end()), expected);
}

TEST_F(SceneTest, AChangeAskedForDuringAStartWaitsForThatStartToFinish) {
    auto b = std::make_shared<LoggingScene>("B", log);
    auto c = std::make_shared<LoggingScene>("C", log);
    bool once = false;
    b->onStart = [&] {
        if (!once) LuLudora::setScene(c);
        once = true;
    };
    // This one outer call carries both changes: when it returns, B has finished its start, has
    // been ended and disposed, and C is current.
    LuLudora::setScene(b);
    EXPECT_EQ(log, (Log{"B:preInit", "B:init", "B:draw", "B:start+", "B:preEnd+", "B:end+", "B:dispose+",
                        "C:preInit", "C:init", "C:draw", "C:start+"}));
    EXPECT_EQ(LuLudora::scene(), c.get());
    EXPECT_EQ(LuLudora::backstage()->numChildren(), 1u);
}

TEST_F(SceneTest, AStartThatThrowsLeavesLaterChangesWorking) {
    // The hook sits inside Start, so the deferred request arises in the "start" round, just before
    // the throw. In that round asked must be forgotten, or it would replace next, the scene set
    // after the failure.
    for (const char* step : {"init", "draw", "start"}) {
        SCOPED_TRACE(step);
        auto broken = std::make_shared<LoggingScene>("A", log);
        broken->throwAt = step;
        auto asked = std::make_shared<LoggingScene>("X", log);
        broken->onStart = [&] { LuLudora::setScene(asked); };  // deferred, then dropped with the failed start
        EXPECT_THROW(LuLudora::setScene(broken), std::runtime_error);
        auto next = std::make_shared<LoggingScene>("B", log);
        LuLudora::setScene(next);
        EXPECT_EQ(LuLudora::scene(), next.get());
        EXPECT_EQ(next->luSceneState(), EnumLuSceneState::UPDATE);
        // The broken scene is still brought to END by the changes that follow, and the stage is
        // left with the new scene alone.
        EXPECT_EQ(broken->luSceneState(), EnumLuSceneState::END);
        EXPECT_EQ(LuLudora::backstage()->numChildren(), 1u);
        EXPECT_EQ(asked->luSceneState(), EnumLuSceneState::NONE);
        // The next change after a good start is not hijacked by the dropped request either.
        auto last = std::make_shared<LoggingScene>("C", log);
        LuLudora::setScene(last);
        EXPECT_EQ(LuLudora::scene(), last.get());
    }
}

TEST_F(SceneTest, ASceneMayBeChangedFromItsOwnUpdate) {
    auto a = std::make_shared<LoggingScene>("A", log);
    auto b = std::make_shared<LoggingScene>("B", log);
    auto m = std::make_shared<Managed>("m", log);
    LuLudora::setScene(a);
    a->iSceneManagableObjects->push_back(m);
    // The change ends A while A's own pass over its managed objects is still running.
    m->onUpdate = [&] { LuLudora::setScene(b); };
    log.clear();
    h.frame();
    EXPECT_EQ(LuLudora::scene(), b.get());
    // After the change inside m's Update, A's own update does nothing more to managed objects.
    EXPECT_EQ(std::count(log.begin(), log.end(), "m.AfterUpdate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "m.End"), 1);
}

TEST_F(SceneTest, ManagedListPassesSeeAdditionsAndSkipTheOneBehindARemoval) {
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    auto& list = *scene->iSceneManagableObjects;
    auto a = std::make_shared<Managed>("a", log), b = std::make_shared<Managed>("b", log),
         c = std::make_shared<Managed>("c", log), late = std::make_shared<Managed>("late", log);
    list = {a, b, c};
    bool added = false, removed = false;
    a->onUpdate = [&] {
        if (!added) scene->iSceneManagableObjects->push_back(late);
        added = true;
    };
    b->onUpdate = [&] {
        auto& l = *scene->iSceneManagableObjects;
        // The test's own shared_ptr keeps b alive while its hook takes it out of the list.
        if (!removed) l.erase(std::find(l.begin(), l.end(), b));
        removed = true;
    };
    // Leaves the AfterUpdate entries out, so the log shows the order of the Update pass alone.
    scene->setUseAfterUpdateFunction(false);
    // The pass goes by position. a appends late, giving a, b, c, late; then b, at index 1, erases
    // itself, so c slides to index 1 and late to index 2. The pass goes on at index 2 and finds
    // late, and c misses this frame. The added flag keeps a from appending late again in the next
    // one.
    h.frame();
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "late.Update"}));  // c moved into b's place and waits
    log.clear();
    h.frame();
    EXPECT_EQ(log, (Log{"a.Update", "c.Update", "late.Update"}));
}

TEST_F(SceneTest, PauseFreezesObjectsAndClocksRestartOfAPausedSceneSkipsResume) {
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    auto m = std::make_shared<Managed>("m", log);
    scene->addLuChild(m);
    auto q = std::make_shared<display::Quad>(1, 1);
    auto tween = std::make_shared<display::Tween>(q.get(), 1.0);
    // 60 units in 1.0 s at 60 frames per second is one unit a frame, so x counts the frames the
    // scene's clock has run: 1 before the pause, still 1 after five paused frames, and 2 one frame
    // after the restart.
    tween->animate("x", 60);
    scene->addLuChild(tween);
    EXPECT_FALSE(scene->contains(nullptr));
    h.frame();
    EXPECT_DOUBLE_EQ(q->x(), 1);
    scene->Pause();
    log.clear();
    h.frames(5);
    EXPECT_DOUBLE_EQ(q->x(), 1);
    EXPECT_TRUE(log.empty());
    scene->Restart();
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::UPDATE);
    EXPECT_EQ(std::count(log.begin(), log.end(), "m.Resume"), 0);
    h.frame();
    EXPECT_DOUBLE_EQ(q->x(), 2);
}

TEST_F(SceneTest, EndEndsEachObjectOnceEvenWhenCalledTwice) {
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    auto m = std::make_shared<Managed>("m", log);
    scene->addLuChild(m);
    // Adding the same object again has no effect: the list keeps one entry, so End reaches m once.
    scene->addLuChild(m);
    EXPECT_EQ(scene->iSceneManagableObjects->size(), 1u);
    scene->End();
    scene->End();
    EXPECT_EQ(std::count(log.begin(), log.end(), "m.End"), 1);
    EXPECT_EQ(scene->iSceneManagableObjects, nullptr);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::END);
    log.clear();
    // The list pointer is null by now, so an Update that comes after End has to return without
    // using it.
    scene->Update();
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, AddLuChildRegistersByRoleAndRemoveLuChildUndoesIt) {
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    // A tween goes to the scene's juggler and does not become a display child, hence the count of
    // 0 below; a target is not needed for that. The quad takes the other route and gets the scene
    // as its parent.
    auto tween = std::make_shared<display::Tween>(nullptr, 1.0);
    scene->addLuChild(tween);
    EXPECT_TRUE(scene->defaultJuggler().contains(tween.get()));
    EXPECT_EQ(scene->numChildren(), 0u);
    auto q = std::make_shared<display::Quad>(5, 5);
    scene->addLuChild(q);
    EXPECT_EQ(q->parent(), scene.get());
    scene->removeLuChild(q);
    scene->removeLuChild(tween);
    EXPECT_EQ(q->parent(), nullptr);
    EXPECT_FALSE(scene->defaultJuggler().contains(tween.get()));
}

TEST_F(SceneTest, CameraZoomScalesTheSceneAndDeZoomZoomComesBack) {
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    scene->camera()->setZoom(2);
    EXPECT_DOUBLE_EQ(scene->scaleX(), 2);
    scene->camera()->setZoom(1);
    scene->camera()->setX(30);  // no object follows: only stored
    EXPECT_DOUBLE_EQ(scene->camera()->x(), 30);
    scene->camera()->goDeZoomZoom(0.5);
    // Each way takes up to 60 frames: the scale is at 0.5 after the first 60 and back at 1 after
    // the next. The tolerance allows for rounding along the steps.
    h.frames(60);
    EXPECT_NEAR(scene->scaleX(), 0.5, 1e-9);
    h.frames(60);
    EXPECT_NEAR(scene->scaleX(), 1.0, 1e-9);
}

TEST_F(SceneTest, DeactivateOutsideUpdateAndActivateOutsidePauseDoNothing) {
    auto scene = std::make_shared<LuScene>();
    LuLudora::setScene(scene);
    auto m = std::make_shared<Managed>("m", log);
    scene->addLuChild(m);
    scene->NativeApplication_OnACTIVATE();
    EXPECT_TRUE(log.empty());
    scene->Pause();
    // Cleared after the pause, so that only a call set off by the deactivation could show up in
    // the log.
    log.clear();
    scene->NativeApplication_OnDESACTIVATE();
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, ColourIsTheStagesWhoeverSetItAndStaysAfterTheSceneEnds) {
    display::Stage& stage = display::Engine::current()->stage();
    stage.setColor(0x123456);
    auto a = std::make_shared<LuScene>();
    auto b = std::make_shared<LuScene>();
    EXPECT_EQ(b->color(), 0x123456u);  // never set by the scene
    // Both scenes write to the one colour of the stage, so the later white from a replaces the
    // black from b for both of them.
    b->setColor(0x000000);
    a->setColor(0xFFFFFF);
    EXPECT_EQ(stage.color(), 0xFFFFFFu);
    EXPECT_EQ(b->color(), 0xFFFFFFu);
    // Neither scene is current before this point. Starting or ending one does not bring back a
    // colour it once set, so white stays when b takes over from a.
    LuLudora::setScene(a);
    LuLudora::setScene(b);
    h.frames(3);
    EXPECT_EQ(LuLudora::scene(), b.get());
    EXPECT_EQ(b->color(), 0xFFFFFFu);
}
