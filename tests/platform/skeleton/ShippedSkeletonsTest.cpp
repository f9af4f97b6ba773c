// The nine skeletons the game ships, each over its own atlas: every animation the game plays is there
// with the play count the game relies on, once-animations complete, loops do not, and the poses keep
// the geometry the game lays them out by.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "platform/display/Painter.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonParser.h"

using namespace skeleton;

namespace {
std::string_view text(const embedded::File& f) {
    return {reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()};
}

// The armature of that name built from the shipped skeleton and atlas, or a test failure.
std::shared_ptr<BonedArmature> build(const std::string& name) {
    const auto* xml = embedded::find(name + "_skeletonXml");
    const auto* png = embedded::find(name + "_SpritesSheet");
    const auto* atlasXml = embedded::find(name + "_AtlasXml");
    if (!xml || !png || !atlasXml) {
        ADD_FAILURE() << name << ": a member is missing";
        return nullptr;
    }
    ArmatureFactory factory;
    factory.addSkeletonData(std::make_shared<SkeletonData>(parseSkeletonText(text(*xml))));
    factory.addTextureAtlas(std::make_shared<display::TextureAtlas>(
                                display::Texture::fromImageBytes(png->bytes), text(*atlasXml)),
                            name);
    auto armature = factory.buildArmature(name);
    EXPECT_TRUE(armature) << name;
    return armature;
}

// Play counts: 1 for what the game waits on, 0 for loops and stills.
const std::map<std::string, std::map<std::string, int>> kAnimations = {
    {"FxFireGun", {{"None", 0}, {"Fire", 0}}},
    {"HeatSource", {{"None", 0}, {"Fire", 0}}},
    {"Wall", {{"None", 0}, {"Fire", 0}}},
    {"TapTo", {{"None", 0}, {"TapToKill", 0}, {"TapToOpen", 0}}},
    {"VxTitle", {{"Stop", 0}, {"Launch", 1}}},
    {"GiftBox", {{"Wait", 0}, {"Open", 1}, {"Close", 1}}},
    {"Tuto", {{"Tuto1", 0}, {"Tuto2", 0}, {"Tuto3", 0}, {"Tuto4", 0}, {"Tuto5", 0}, {"Tuto6", 0}}},
    {"LaserGun", {{"Start", 0}, {"None", 0}, {"Load", 1}, {"FireStart", 1}, {"FireLoop", 0}, {"FireEnd", 1}}},
    {"SayanEffect", {}},
};

display::Rectangle boundsOf(const BonedArmature& armature) {
    return armature.display()->getBounds(armature.display().get());
}

int drawCalls(const BonedArmature& armature) {
    display::NullBackend backend(800, 450);
    display::Painter painter(backend);
    painter.begin({}, std::nullopt, 0);
    armature.display()->render(painter);
    painter.finish();
    return backend.lastFrameDrawCalls();
}
}  // namespace

TEST(ShippedSkeletons, HoldEveryAnimationTheGamePlaysWithItsPlayCount) {
    for (const auto& [name, animations] : kAnimations) {
        SCOPED_TRACE(name);
        auto armature = build(name);
        ASSERT_TRUE(armature);
        for (const auto& [animation, playCount] : animations) {
            SCOPED_TRACE(animation);
            const AnimationData* data = armature->data().findAnimation(animation);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->playCount, playCount);
        }
    }
}

TEST(ShippedSkeletons, OnceAnimationsCompleteByTheirEndAndLoopsNever) {
    for (const auto& [name, animations] : kAnimations) {
        auto armature = build(name);
        ASSERT_TRUE(armature);
        int completions = 0;
        armature->display()->addEventListener(display::events::Complete,
                                              [&](display::Event&) { ++completions; });
        for (const auto& [animation, playCount] : animations) {
            SCOPED_TRACE(name + " " + animation);
            completions = 0;
            ASSERT_TRUE(armature->gotoAndPlay(animation));
            const double duration = armature->data().findAnimation(animation)->duration;
            int frame = 0;
            for (; frame < 600 && completions == 0; ++frame) armature->advanceTime(1.0 / 60);
            if (playCount == 1) {
                EXPECT_EQ(completions, 1);
                EXPECT_LE(frame, static_cast<int>(duration * 60) + 1);
                EXPECT_GT(duration, 0);
            } else {
                EXPECT_EQ(completions, 0);
            }
            // One atlas: whatever a pose shows is one batch.
            ASSERT_TRUE(armature->gotoAndPlay(animation));
            armature->advanceTime(duration / 2);
            EXPECT_LE(drawCalls(*armature), 1);
        }
    }
}

TEST(ShippedSkeletons, PosesKeepTheGeometryTheGameLaysThemOutBy) {
    struct Case {
        const char* armature;
        const char* animation;
        double time;
        // The bounds of the pose must lie within the outer rectangle and cover the inner one.
        display::Rectangle outer, inner;
    };
    const Case cases[] = {
        // On the screen's edge, facing +x: nothing behind the edge; the beam crosses the screen.
        {"LaserGun", "FireLoop", 0.1, {-0.5, -40, 900, 80}, {40, -2, 760, 4}},
        {"LaserGun", "None", 0, {-0.5, -20, 60, 40}, {2, -10, 40, 20}},
        {"LaserGun", "Start", 0.25, {-0.5, -20, 900, 40}, {2, -10, 40, 20}},
        // A 32 × 32 fire round (16, 16) in a soft halo; a 69 × 10 wall with flames above it.
        {"HeatSource", "Fire", 0.3, {-18, -18, 68, 68}, {4, 4, 24, 24}},
        {"Wall", "Fire", 0.3, {-6, -30, 81, 48}, {2, 0, 65, 10}},
        // The machine gun fires ahead of the nose, across the plane's middle (y 16 here).
        {"FxFireGun", "Fire", 0.3, {-12, 0, 342, 32}, {30, 12, 150, 8}},
        // Standing on its origin; open, the lid gone and light pouring out above it.
        {"GiftBox", "Wait", 0.5, {-60, -125, 120, 125.5}, {-42, -90, 84, 88}},
        {"GiftBox", "Open", 0.8, {-70, -200, 140, 200.5}, {-42, -110, 84, 108}},
        {"TapTo", "TapToOpen", 0.3, {-40, -55, 130, 125}, {0, 0, 20, 30}},
        // Centred on the origin, the whole word once launched.
        {"VxTitle", "Launch", 2.0, {-215, -60, 430, 130}, {-180, -20, 360, 40}},
        // Within the middle of the tutorial's band.
        {"Tuto", "Tuto1", 1.0, {-300, -115, 600, 230}, {-240, -70, 480, 140}},
        {"Tuto", "Tuto3", 1.0, {-300, -115, 600, 230}, {-230, -70, 460, 130}},
        {"Tuto", "Tuto6", 1.0, {-300, -115, 600, 230}, {-230, -70, 430, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.armature) + " " + c.animation);
        auto armature = build(c.armature);
        ASSERT_TRUE(armature);
        ASSERT_TRUE(armature->gotoAndPlay(c.animation));
        armature->advanceTime(c.time);
        const display::Rectangle b = boundsOf(*armature);
        EXPECT_GE(b.left(), c.outer.left());
        EXPECT_GE(b.top(), c.outer.top());
        EXPECT_LE(b.right(), c.outer.right());
        EXPECT_LE(b.bottom(), c.outer.bottom());
        EXPECT_LE(b.left(), c.inner.left());
        EXPECT_LE(b.top(), c.inner.top());
        EXPECT_GE(b.right(), c.inner.right());
        EXPECT_GE(b.bottom(), c.inner.bottom());
    }
}

namespace {
// What each slot shows in a pose, for comparing two poses.
struct Shown {
    bool shows;
    const display::Texture* texture;
    double x, y, rotation, scaleX, scaleY, alpha;
};

std::vector<Shown> poseOf(BonedArmature& armature, const std::string& animation, double time) {
    armature.gotoAndPlay(animation);
    armature.advanceTime(time);
    std::vector<Shown> pose;
    for (const auto& image : armature.slotImages())
        pose.push_back({image->visible() && image->alpha() > 0.05 && std::abs(image->scaleX() * image->scaleY()) > 1e-3,
                        image->texture().get(), image->x(),
                        image->y(), image->rotation(), image->scaleX(), image->scaleY(),
                        image->visible() ? image->alpha() : 0});
    return pose;
}

// Where a slot jumps from one pose to the next; "" when nothing pops.
std::string jump(const Shown& a, const Shown& b) {
    if (!a.shows && !b.shows) return "";
    if (a.shows != b.shows) return "appears or vanishes";
    if (a.texture != b.texture) return "changes picture";
    if (std::abs(a.alpha - b.alpha) > 0.15) return "alpha jumps";
    if (std::hypot(a.x - b.x, a.y - b.y) > 1.5) return "moves";
    if (std::abs(display::normalizeAngle(a.rotation - b.rotation)) > 0.06) return "turns";
    if (std::abs(a.scaleX - b.scaleX) > 0.08 || std::abs(a.scaleY - b.scaleY) > 0.08) return "rescales";
    return "";
}
}  // namespace

TEST(ShippedSkeletons, NothingPopsAtLoopSeamsOrWhereTheGameChainsAnimations) {
    struct Case {
        const char* armature;
        const char* from;  // its last pose (a loop's: just before it wraps)...
        const char* to;    // ...against this one's first
    };
    std::vector<Case> cases = {
        {"LaserGun", "Start", "Load"},         {"LaserGun", "Load", "FireStart"},
        {"LaserGun", "FireStart", "FireLoop"}, {"GiftBox", "Open", "Close"},
        {"GiftBox", "Close", "Wait"},          {"VxTitle", "Stop", "Launch"},
    };
    for (const auto& [name, animations] : kAnimations)
        for (const auto& [animation, playCount] : animations)
            if (playCount == 0) cases.push_back({name.c_str(), animation.c_str(), animation.c_str()});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.armature) + " " + c.from + " -> " + c.to);
        auto armature = build(c.armature);
        ASSERT_TRUE(armature);
        const AnimationData* from = armature->data().findAnimation(c.from);
        ASSERT_NE(from, nullptr);
        const double end = from->playCount == 0 ? from->duration - 1e-4 : from->duration;
        const std::vector<Shown> before = poseOf(*armature, c.from, end), after = poseOf(*armature, c.to, 0);
        for (std::size_t s = 0; s < before.size(); ++s)
            EXPECT_EQ(jump(before[s], after[s]), "") << "slot " << armature->data().slots[s].name;
    }
}
