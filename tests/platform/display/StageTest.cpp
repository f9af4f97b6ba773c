/*
 * Builds small display trees on a stage, changes them, and compares the order in which objects
 * hear enter-frame with a walk that visits parents before their children. Each test makes its own
 * fixtures, whose listeners write their object's name into one list that is emptied when the next
 * frame is run. The first test takes its expected order from a separate walk of the tree, while
 * the others spell it out. Together they cover changes between frames, changes made by a listener
 * during a frame, the stage's count of frame listeners, and a listener that throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace display;

namespace {

// Who heard enter-frame, in order.
using Heard = std::vector<std::string>;

// A stage with named objects. Every object listens unless it is built with `listens` false.
struct FrameFixture {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 450);
    // Holds an owning pointer besides the parent's, so an object can still be reached by name
    // after it has left the stage. A test that wants an object destroyed must erase it here too.
    std::map<std::string, std::shared_ptr<DisplayObject>> objects;
    Heard heard;

    FrameFixture() { stage->setName("stage"); }

    DisplayObjectContainer& container(const std::string& name) {
        if (name == "stage") return *stage;
        // The cast is unchecked, so `name` must belong to a container. An unknown name makes at()
        // throw std::out_of_range.
        return static_cast<DisplayObjectContainer&>(*objects.at(name));
    }
    DisplayObject& at(const std::string& name) { return name == "stage" ? *stage : *objects.at(name); }
    std::shared_ptr<DisplayObject> ptr(const std::string& name) { return objects.at(name); }

    // A sprite (or a leaf when `leaf`) made and added on top of `parent`.
    DisplayObject& make(const std::string& name, const std::string& parent, bool leaf = false,
                        bool listens = true) {
        std::shared_ptr<DisplayObject> o;
        if (leaf)
            o = std::make_shared<Quad>(10, 10);
        else
            o = std::make_shared<Sprite>();
        o->setName(name);
        // Must come before listen(), which looks the object up by name. Listening in turn comes
        // before addChild(), so a listening object joins the tree with its listener in place,
        // whereas buildTree() adds listeners to objects that are already on the stage.
        objects[name] = o;
        if (listens) listen(name);
        container(parent).addChild(o);
        return *o;
    }
    // The name is recorded before `also` runs, so it is in `heard` even if `also` throws. Calling
    // this twice for one object gives two listeners and two entries per frame. The lambda keeps
    // the fixture's address, so the fixture must not be moved or copied once something listens.
    ListenerId listen(const std::string& name, std::function<void()> also = {}) {
        return at(name).addEventListener(events::EnterFrame, [this, name, also](Event&) {
            heard.push_back(name);
            if (also) also();
        });
    }
    // If a listener throws, nothing is returned and the partial list stays in `heard` until the
    // next call clears it.
    Heard frame() {
        heard.clear();
        stage->advanceTime(1.0 / 60);
        return heard;
    }
};

// The order every frame must follow: the whole tree walked as it stands, parents first.
void collect(const DisplayObject& o, Heard& out) {
    // Visibility plays no part, so listeners in hidden branches are expected as well. An object
    // without a listener is left out but its children are still walked, which is how b1 is found
    // under b.
    if (o.hasEventListener(events::EnterFrame)) out.push_back(o.name());
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) collect(*child, out);
}
Heard treeOrder(const Stage& stage) {
    Heard out;
    collect(stage, out);
    return out;
}

// stage ─ a ─ a1 ─ a1x (leaf)
//       │   └ a2 (hidden)
//       ├ b (does not listen) ─ b1 ─ b1x (leaf)
//       └ c (leaf)
// Listeners are added leaf-first so that the order they were added in is not the tree's.
void buildTree(FrameFixture& f) {
    f.make("a", "stage", false, false);
    f.make("b", "stage", false, false);
    f.make("c", "stage", true, false);
    f.make("a1", "a", false, false);
    f.make("a2", "a", false, false).setVisible(false);
    f.make("b1", "b", false, false);
    f.make("a1x", "a1", true, false);
    f.make("b1x", "b1", true, false);
    // The tree order of these seven is a, a1, a1x, a2, b1, b1x, c. A stage that called them in the
    // order they were added would start with b1x and fail.
    for (const char* name : {"b1x", "c", "a2", "a1x", "b1", "a1", "a"}) f.listen(name);
}

}  // namespace

TEST(StageEnterFrame, FollowsTheTreeOrderAfterEveryKindOfChange) {
    struct Case {
        const char* change;
        std::function<void(FrameFixture&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](FrameFixture&) {}},
        {"addChildAt bottom", [](FrameFixture& f) { f.stage->addChildAt(f.ptr("c"), 0); }},
        {"addChildAt of an own child", [](FrameFixture& f) { f.container("a").addChildAt(f.ptr("a2"), 0); }},
        {"moveToTop", [](FrameFixture& f) { f.stage->moveToTop(&f.at("a")); }},
        {"addChild again moves to top", [](FrameFixture& f) { f.container("a").addChild(f.ptr("a1")); }},
        {"addChildNextTo", [](FrameFixture& f) { f.stage->addChildNextTo(f.ptr("c"), &f.at("b")); }},
        {"reparent into a deeper branch",
         [](FrameFixture& f) { f.container("b1").addChildAt(f.ptr("a1"), 0); }},
        {"reparent a leaf up", [](FrameFixture& f) { f.stage->addChildAt(f.ptr("b1x"), 1); }},
        {"sorted by name, descending",
         [](FrameFixture& f) {
             // The pointers are copied out first because setChildIndex() reorders the list being
             // read. The names sort to c, b, a, and filling from index 0 upward leaves the places
             // already filled alone: a b c becomes c a b, then c b a.
             std::vector<DisplayObject*> kids;
             for (const auto& k : f.stage->children()) kids.push_back(k.get());
             std::sort(kids.begin(), kids.end(), [](auto* l, auto* r) { return l->name() > r->name(); });
             for (std::size_t i = 0; i < kids.size(); ++i) f.stage->setChildIndex(kids[i], i);
         }},
        {"a new listener in the middle", [](FrameFixture& f) { f.make("new", "a1", false); }},
        {"the stage itself listens", [](FrameFixture& f) { f.listen("stage"); }},
        {"a branch leaves", [](FrameFixture& f) { f.stage->removeChild(&f.at("a")); }},
        {"a branch leaves and comes back on top",
         [](FrameFixture& f) {
             auto a = f.ptr("a");
             f.stage->removeChild(a.get());
             // A frame runs while the branch is away, so its leaving and its return each have to
             // take effect on their own.
             f.frame();
             f.stage->addChild(a);
         }},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        buildTree(f);
        // Runs a frame on the old tree first, so that an order kept from it and not renewed after
        // the change shows up as a mismatch.
        f.frame();
        c.apply(f);
        const Heard expected = treeOrder(*f.stage);
        EXPECT_EQ(f.frame(), expected) << c.change;
        EXPECT_EQ(f.stage->frameListenerCount(), expected.size()) << c.change;
    }
}

TEST(StageEnterFrame, ReachesHiddenSubtreesButNotObjectsOffTheStage) {
    FrameFixture f;
    buildTree(f);
    EXPECT_EQ(f.frame(), (Heard{"a", "a1", "a1x", "a2", "b1", "b1x", "c"}));
    f.make("loose", "a2", true);
    // Never given a parent, so "off" would appear in the list only if listeners off the stage were
    // called.
    auto off = std::make_shared<Sprite>();
    off->addEventListener(events::EnterFrame, [&](Event&) { f.heard.push_back("off"); });
    EXPECT_EQ(f.frame(), (Heard{"a", "a1", "a1x", "a2", "loose", "b1", "b1x", "c"}));
}

TEST(StageEnterFrame, ChangesDuringTheFrameFollowTheOrderTakenAtItsStart) {
    struct Case {
        const char* change;  // made by "b1" while it hears the frame
        std::function<void(FrameFixture&)> apply;
        Heard thisFrame, nextFrame;
    };
    // b1 is fifth of seven: when it makes its change, a, a1, a1x and a2 have been called, and b1x
    // and c are still ahead. The cases show that leaving the stage does not take an object out of
    // the running frame, but losing its listener or being disposed does.
    const Heard all{"a", "a1", "a1x", "a2", "b1", "b1x", "c"};
    const Case cases[] = {
        {"a new object joins",
         [](FrameFixture& f) { f.make("new", "a1", true); },
         all,
         {"a", "a1", "a1x", "new", "a2", "b1", "b1x", "c"}},
        {"one already passed starts listening",
         [](FrameFixture& f) { f.listen("b"); },
         all,
         {"a", "a1", "a1x", "a2", "b", "b1", "b1x", "c"}},
        {"one ahead stops listening",
         [](FrameFixture& f) { f.at("c").removeEventListeners(events::EnterFrame); },
         {"a", "a1", "a1x", "a2", "b1", "b1x"},
         {"a", "a1", "a1x", "a2", "b1", "b1x"}},
        {"one ahead leaves the stage",
         [](FrameFixture& f) { f.stage->removeChild(&f.at("c")); },
         all,
         {"a", "a1", "a1x", "a2", "b1", "b1x"}},
        {"one ahead is disposed",
         [](FrameFixture& f) { f.at("b1x").dispose(); },
         {"a", "a1", "a1x", "a2", "b1", "c"},
         {"a", "a1", "a1x", "a2", "b1", "c"}},
        {"a branch already passed leaves",
         [](FrameFixture& f) { f.stage->removeChild(&f.at("a")); },
         all,
         {"b1", "b1x", "c"}},
        {"one ahead leaves and comes back at the bottom",
         [](FrameFixture& f) {
             auto c = f.ptr("c");
             f.stage->removeChild(c.get());
             f.stage->addChildAt(c, 0);
         },
         all,
         {"c", "a", "a1", "a1x", "a2", "b1", "b1x"}},
        {"siblings are reordered",
         [](FrameFixture& f) { f.stage->moveToTop(&f.at("a")); },
         all,
         {"b1", "b1x", "c", "a", "a1", "a1x", "a2"}},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        buildTree(f);
        // The plain listener from buildTree() goes first, or b1 would be recorded twice per frame.
        f.at("b1").removeEventListeners(events::EnterFrame);
        bool once = true;
        f.listen("b1", [&] {
            // Only the first frame makes the change. The second must show its lasting result, not
            // a second change.
            if (once) c.apply(f);
            once = false;
        });
        EXPECT_EQ(f.frame(), c.thisFrame) << c.change;
        EXPECT_EQ(f.frame(), c.nextFrame) << c.change;
    }
}

TEST(StageEnterFrame, TheListOnlyHoldsListenersOnTheStage) {
    FrameFixture f;
    buildTree(f);
    EXPECT_EQ(f.stage->frameListenerCount(), 7u);
    auto b = f.ptr("b");
    f.stage->removeChild(b.get());
    // b has no listener itself, but b1 and b1x leave with it: 7 - 2 = 5.
    EXPECT_EQ(f.stage->frameListenerCount(), 5u);
    f.at("b1x").removeEventListeners();  // off the stage: nothing to forget
    f.stage->addChild(b);
    // Only b1 counts again, because b1x lost its listener while it was away: 5 + 1 = 6.
    EXPECT_EQ(f.stage->frameListenerCount(), 6u);

    // A guarded listener whose guard is gone stops counting once a frame has dropped it.
    auto guard = std::make_shared<int>(0);
    f.make("guarded", "stage", true, false);
    f.at("guarded").addEventListener(
        events::EnterFrame, [](Event&) {}, guard);
    EXPECT_EQ(f.stage->frameListenerCount(), 7u);
    guard.reset();
    f.frame();
    EXPECT_EQ(f.stage->frameListenerCount(), 6u);

    f.stage->removeChild(&f.at("a"), true);
    // The branch takes a, a1, a1x and a2 with it: 6 - 4 = 2.
    EXPECT_EQ(f.stage->frameListenerCount(), 2u);
    EXPECT_EQ(f.frame(), (Heard{"c", "b1"}));  // b came back on top
}

TEST(StageEnterFrame, AListenerThatThrowsLeavesTheNextFramesWhole) {
    FrameFixture f;
    buildTree(f);
    bool thrown = false;
    f.listen("c", [&] {
        // std::exchange returns the old value, so the first call throws and later calls do
        // nothing.
        if (!std::exchange(thrown, true)) throw std::runtime_error("a listener fails");
    });
    EXPECT_THROW(f.frame(), std::runtime_error);
    // Nothing of the failed frame is held: an object taken off the stage goes.
    std::weak_ptr<DisplayObject> gone = f.ptr("a");
    f.stage->removeChild(&f.at("a"));
    // The fixture's own pointers have to go as well, or `gone` could not expire whatever the stage
    // does.
    f.objects.erase("a");
    f.objects.erase("a1");
    f.objects.erase("a1x");
    f.objects.erase("a2");
    EXPECT_TRUE(gone.expired());
    // c is listed twice because it now has two listeners, the one from buildTree() and the one
    // that threw.
    EXPECT_EQ(f.frame(), (Heard{"b1", "b1x", "c", "c"}));
}
