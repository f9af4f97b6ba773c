/*
 * Builds small trees of sprites and quads and checks what the display classes report after each
 * change: child order, parent links, wrapped rotation, matrices, bounds and events. The matrix
 * test works the expected result out a second way, through composed(), and compares it with what
 * the object returns. The tests share no state. Each keeps its own shared pointers to the objects,
 * so a child can still be asked about its parent, stage or disposal after the tree has let it go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

using namespace display;

namespace {
std::shared_ptr<Quad> quad(double w = 10, double h = 10) { return std::make_shared<Quad>(w, h); }
// Lists the children from bottom to top, so the last entry is drawn over the others. The pointers
// are raw and compared by identity, which holds while the caller keeps the objects alive.
std::vector<DisplayObject*> order(const Sprite& s) {
    std::vector<DisplayObject*> out;
    for (const auto& c : s.children()) out.push_back(c.get());
    return out;
}
}  // namespace

TEST(DisplayTree, AddMovesToTopInsertsBelowAndRemoves) {
    auto root = std::make_shared<Sprite>();
    auto a = quad(), b = quad(), c = quad();
    root->addChild(a);
    root->addChild(b);
    root->addChildNextTo(c, b.get());  // below b
    EXPECT_EQ(order(*root), (std::vector<DisplayObject*>{a.get(), c.get(), b.get()}));
    root->addChild(a);  // adding a child again moves it to the top
    EXPECT_EQ(order(*root), (std::vector<DisplayObject*>{c.get(), b.get(), a.get()}));
    root->moveToTop(c.get());
    EXPECT_EQ(order(*root), (std::vector<DisplayObject*>{b.get(), a.get(), c.get()}));
    // The local shared pointer keeps a alive after the removal, so its cleared parent can be read
    // on the next line.
    root->removeChild(a.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 2u);
}

TEST(DisplayTree, ReparentingAndContains) {
    auto root = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
    auto q = quad();
    root->addChild(inner);
    inner->addChild(q);
    // contains() looks through the whole subtree and counts the object itself.
    EXPECT_TRUE(root->contains(q.get()));
    EXPECT_TRUE(root->contains(root.get()));
    root->addChild(q);  // moves out of inner
    EXPECT_EQ(inner->numChildren(), 0u);
    EXPECT_EQ(q->parent(), root.get());
    EXPECT_FALSE(inner->contains(q.get()));
}

// A full turn is added or taken off until the angle lies within half a turn either way: 3π/2 − 2π
// = −π/2, and 5π − 4π = π.
TEST(DisplayTree, RotationIsKeptWithinPlusMinusPi) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{0, 0}, {kPi, kPi}, {-kPi, -kPi}, {3 * kPi / 2, -kPi / 2}, {-3 * kPi / 2, kPi / 2},
                          {5 * kPi, kPi}, {2 * kPi + 0.25, 0.25}, {-0.5, -0.5}};
    for (const Case& c : cases) {
        auto q = quad();
        q->setRotation(c.in);
        // Sizes are compared without their sign because π and −π are the same direction and
        // rounding may give either. The cosine and sine below then settle the sign: for 3π/2 the
        // sine is −1, so a result of +π/2 would fail there.
        EXPECT_NEAR(std::abs(q->rotation()), std::abs(c.out), 1e-9) << c.in;
        EXPECT_LE(std::abs(q->rotation()), kPi + 1e-12);
        EXPECT_NEAR(std::cos(q->rotation()), std::cos(c.in), 1e-9);
        EXPECT_NEAR(std::sin(q->rotation()), std::sin(c.in), 1e-9);
    }
}

// The matrix made afresh from what the getters say, composed step by step.
Matrix composed(const DisplayObject& o) {
    const double c = std::cos(o.rotation()), s = std::sin(o.rotation());
    // The order matters: the pivot is moved to the origin first, so that scaling and rotation act
    // about it, and the position is added last, so that it is neither scaled nor turned.
    return Matrix::translation(-o.pivotX(), -o.pivotY())
        .then(Matrix::scaling(o.scaleX(), o.scaleY()))
        .then(Matrix{c, s, -s, c, 0, 0})
        .then(Matrix::translation(o.x(), o.y()));
}

TEST(DisplayTree, EveryWayOfMovingAnObjectRenewsItsMatrix) {
    struct Case {
        const char* change;
        std::function<void(Quad&)> apply;
    };
    // The tween lasts one second and the clock stops at half of it, so the property is changed by
    // a tween still under way. Property and target are captured by value because the returned
    // function runs after this call has ended.
    auto tweened = [](std::string property, double to) {
        return [property, to](Quad& q) {
            Juggler clock;
            auto tween = std::make_shared<Tween>(&q, 1.0);
            tween->animate(property, to);
            clock.add(tween);
            clock.advanceTime(0.5);
        };
    };
    // The check on the returned value catches a property name the quad doesn't know, which would
    // otherwise leave the matrix unchanged and let the case pass.
    auto named = [](const char* property, double value) {
        return [property, value](Quad& q) { EXPECT_TRUE(q.setTweenProperty(property, value)) << property; };
    };
    const Case cases[] = {
        {"setX", [](Quad& q) { q.setX(-12); }},
        {"setY", [](Quad& q) { q.setY(33); }},
        {"setPosition", [](Quad& q) { q.setPosition(5, 6); }},
        {"setPivotX", [](Quad& q) { q.setPivotX(9); }},
        {"setPivotY", [](Quad& q) { q.setPivotY(-4); }},
        {"alignPivotToCenter", [](Quad& q) { q.alignPivotToCenter(); }},
        {"setScaleX", [](Quad& q) { q.setScaleX(-2); }},
        {"setScaleY", [](Quad& q) { q.setScaleY(0.25); }},
        {"setScale", [](Quad& q) { q.setScale(3); }},
        {"setRotation", [](Quad& q) { q.setRotation(-2.5); }},
        {"setRotation beyond a half turn", [](Quad& q) { q.setRotation(7); }},
        {"setWidth", [](Quad& q) { q.setWidth(75); }},
        {"setHeight", [](Quad& q) { q.setHeight(8); }},
        {"tween property x", named("x", 40)},
        {"tween property y", named("y", -40)},
        {"tween property scaleX", named("scaleX", 1.5)},
        {"tween property scaleY", named("scaleY", 0.5)},
        {"tween property scale", named("scale", 2)},
        {"tween property rotation", named("rotation", 1)},
        {"tween property pivotX", named("pivotX", 3)},
        {"tween property pivotY", named("pivotY", 7)},
        {"tween property width", named("width", 90)},
        {"tween property height", named("height", 12)},
        {"a running tween of x", tweened("x", 100)},
        {"a running tween of rotation", tweened("rotation", 3)},
        {"a running tween of scale", tweened("scale", 4)},
        {"a running tween of pivotY", tweened("pivotY", 20)},
    };
    // Each case gets a new quad whose position, pivot, horizontal scale and rotation are already
    // off their defaults, so a change to one of them must combine with the others to give the
    // right matrix.
    for (const Case& c : cases) {
        Quad q(30, 20);
        q.setPosition(10, 20);
        q.setPivotX(15);
        q.setPivotY(10);
        q.setScaleX(1.5);
        q.setRotation(0.75);
        (void)q.transformationMatrix();  // made once before the change
        c.apply(q);
        // The getters already tell the new values here. A setter that changed its value but left
        // the earlier matrix in place would make the two differ. Cases such as setWidth need no
        // expected scale of their own, since it is read back from the quad.
        const Matrix want = composed(q), got = q.transformationMatrix();
        const double g[] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
        const double w[] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(g[i], w[i], 1e-9) << c.change << ", element " << i;
    }
}

TEST(DisplayTree, BoundsPivotScaleAndGlobalPoints) {
    auto root = std::make_shared<Sprite>();
    root->setPosition(100, 50);
    auto q = quad(40, 20);
    q->setPivotX(20);
    q->setPivotY(10);
    q->setPosition(10, 10);
    q->setScale(2);
    root->addChild(q);
    // The pivot sits at (10, 10) in the parent. The left edge is 10 − 20 × 2 = −30, the top 10 −
    // 10 × 2 = −10, and the size 40 × 2 by 20 × 2. The position of root plays no part, as the
    // bounds are asked for in its own space.
    Rectangle inParent = q->getBounds(root.get());
    EXPECT_EQ(inParent, (Rectangle{-30, -10, 80, 40}));
    // The pivot lands on the quad's position whatever the scale, so the global point is (100 + 10,
    // 50 + 10).
    Point g = q->localToGlobal({20, 10});  // the pivot
    EXPECT_DOUBLE_EQ(g.x, 110);
    EXPECT_DOUBLE_EQ(g.y, 60);
    Point back = q->globalToLocal(g);
    EXPECT_NEAR(back.x, 20, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);

    q->setRotation(kPi / 2);  // 40 × 20 turned a quarter: 40 high, 80 wide becomes 40 wide, 80 high
    Rectangle turned = q->getBounds(root.get());
    EXPECT_NEAR(turned.width, 40, 1e-9);
    EXPECT_NEAR(turned.height, 80, 1e-9);

    auto mirrored = quad(30, 10);
    mirrored->setScaleX(-1);
    // Mirrored about x = 0, the quad covers −30 to 0: the left edge moves while the width stays
    // positive.
    Rectangle m = mirrored->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(m.x, -30);
    EXPECT_DOUBLE_EQ(m.width, 30);
}

TEST(DisplayTree, WidthSetterScalesAndContainersBoundTheirChildren) {
    auto root = std::make_shared<Sprite>();
    auto a = quad(10, 10), b = quad(10, 10);
    b->setPosition(30, 5);
    root->addChild(a);
    root->addChild(b);
    // The union of both children: a covers 0 to 10 both ways, b covers 30 to 40 across and 5 to 15
    // down.
    EXPECT_EQ(root->getBounds(root.get()), (Rectangle{0, 0, 40, 15}));
    // Width is set through the scale: 25 / 10 = 2.5.
    a->setWidth(25);
    EXPECT_DOUBLE_EQ(a->scaleX(), 2.5);
    auto empty = std::make_shared<Sprite>();
    empty->setPosition(7, 8);
    // A container without children has bounds of no size, placed at its own position.
    EXPECT_EQ(empty->getBounds(nullptr), (Rectangle{7, 8, 0, 0}));
}

TEST(DisplayTree, StageEventsAndDisposingATree) {
    auto stage = std::make_shared<Stage>(800, 450);
    auto branch = std::make_shared<Sprite>();
    auto leaf = quad();
    branch->addChild(leaf);
    std::vector<std::string> seen;
    leaf->addEventListener(events::AddedToStage, [&](Event&) { seen.push_back("leaf on"); });
    leaf->addEventListener(events::RemovedFromStage, [&](Event&) { seen.push_back("leaf off"); });
    // The leaf joined the branch before this listener was attached, so "child added" must not turn
    // up in the list.
    branch->addEventListener(events::Added, [&](Event& e) { seen.push_back(e.target() == branch.get() ? "branch added" : "child added"); });
    stage->addChild(branch);
    EXPECT_EQ(leaf->stage(), stage.get());
    // The second argument disposes the whole branch. The leaf must hear of leaving the stage
    // before its listeners are dropped, which is why "leaf off" is expected although no listener
    // remains afterwards.
    stage->removeChild(branch.get(), true);
    EXPECT_EQ(seen, (std::vector<std::string>{"branch added", "leaf on", "leaf off"}));
    EXPECT_TRUE(branch->isDisposed());
    EXPECT_TRUE(leaf->isDisposed());
    EXPECT_FALSE(leaf->hasAnyListener());
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(Stage, EnterFrameReachesListenersWithThePassedTime) {
    auto stage = std::make_shared<Stage>(800, 450);
    auto deep = std::make_shared<Sprite>();
    auto q = quad();
    deep->addChild(q);
    stage->addChild(deep);
    double seen = 0;
    int calls = 0;
    q->addEventListener(events::EnterFrame, [&](Event& e) {
        seen = static_cast<EnterFrameEvent&>(e).passedTime;
        ++calls;
    });
    stage->advanceTime(0.02);
    EXPECT_DOUBLE_EQ(seen, 0.02);
    // The listener stays attached, but off the stage the quad gets no more frames, so the count
    // stays at 1.
    deep->removeChild(q.get());
    stage->advanceTime(0.02);
    EXPECT_EQ(calls, 1);
}
