/*
 * These tests feed small skeleton documents to parseSkeletonText and check the result, the errors
 * and the sampling of curves. The parser turns names into indices: a bone points at its parent, a
 * slot at its bone, and an animation maps bones and slots to its tracks. Malformed input comes
 * back as a SkeletonError whose text begins with the path to the faulty element. The armature
 * helper supplies a valid frame, so a case needs to spell out just the fragment under test. The
 * last test skips the parser and samples a hand-built curve.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Transitions.h"
#include "platform/skeleton/SkeletonParser.h"

using namespace skeleton;

namespace {
// One armature around the given body; bones "root" and "arm", slot "s" with images "a" and "b".
std::string armature(const std::string& body) {
    // The body goes in after the bones and the slot, so a fragment can refer to "arm" and "s", and
    // another slot named "s" counts as a duplicate. Slot "s" has two images, which makes 1 its
    // highest valid display index.
    return R"(<skeleton version="1"><armature name="A">
        <bone name="root"/><bone name="arm" parent="root"/>
        <slot name="s" bone="arm"><image name="a"/><image name="b"/></slot>)" +
           body + "</armature></skeleton>";
}
}  // namespace

// The animation stands before the slots and bones it moves, and the slots stand before their
// bones, so those names can be resolved only once the whole armature has been read. A bone's
// parent is stricter: it has to be listed earlier, as "base" is before "lid".
TEST(SkeletonParser, ReadsBonesSlotsAndAnimationsWithTheirDefaults) {
    const SkeletonData data = parseSkeletonText(R"(<skeleton version="1">
      <!-- a comment is fine anywhere -->
      <armature name="Box">
        <animation name="Open" playCount="3">
          <bone name="lid"><key t="0.25" rotation="-90" ease="easeOutBack"/><key t="0.75" x="4"/></bone>
          <slot name="lid"><key t="0" displayIndex="1" alpha="0.5"/></slot>
        </animation>
        <slot name="lid" bone="lid" alpha="0.25">
          <image name="Closed" x="1" y="2" pivotX="3" pivotY="4"/><image name="Open"/>
        </slot>
        <slot name="empty" bone="base"/>
        <bone name="base" x="10" y="-5" rotation="180" scaleX="2" scaleY="0.5"/>
        <bone name="lid" parent="base"/>
      </armature>
    </skeleton>)");
    const ArmatureData* box = data.findArmature("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(data.findArmature("box"), nullptr);
    ASSERT_EQ(box->bones.size(), 2u);
    // Parents are indices into the bone list, and -1 marks a bone without one. Because parents
    // come first, a single forward pass can work out the bones' transforms.
    EXPECT_EQ(box->bones[0].parent, -1);
    EXPECT_EQ(box->bones[1].parent, 0);
    EXPECT_DOUBLE_EQ(box->bones[0].setup.rotation, display::kPi);  // degrees in the file
    EXPECT_DOUBLE_EQ(box->bones[0].setup.scaleY, 0.5);
    // "lid" gives no scale, and the default has to be 1, since 0 would collapse whatever hangs on
    // the bone.
    EXPECT_DOUBLE_EQ(box->bones[1].setup.scaleX, 1);

    ASSERT_EQ(box->slots.size(), 2u);  // document order is drawing order
    const SlotData& lid = box->slots[0];
    // The slot and its bone are both called "lid" but are looked up separately: the slot is number
    // 0, its bone number 1.
    EXPECT_EQ(lid.bone, 1);
    // With no displayIndex in the file, a slot that has images starts on the first one.
    EXPECT_EQ(lid.displayIndex, 0);
    EXPECT_DOUBLE_EQ(lid.alpha, 0.25);
    ASSERT_EQ(lid.images.size(), 2u);
    EXPECT_EQ(lid.images[0].name, "Closed");
    EXPECT_DOUBLE_EQ(lid.images[0].pivotY, 4);
    EXPECT_EQ(box->slots[1].displayIndex, -1);  // nothing to show

    const AnimationData* open = box->findAnimation("Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->playCount, 3);
    EXPECT_DOUBLE_EQ(open->duration, 0.75);  // its last key
    // These tables are indexed by bone or slot and hold a track number, or -1 where the animation
    // leaves it alone. "base" has no track and "lid" has track 0, hence {-1, 0}; the slots run the
    // other way round.
    EXPECT_EQ(open->boneTrackOf, (std::vector<int>{-1, 0}));
    EXPECT_EQ(open->slotTrackOf, (std::vector<int>{0, -1}));
    const BoneTrack& track = open->bones[0];
    // The key at 0.25 sets just the rotation and the key at 0.75 just x, so each channel gets one
    // key and y gets none. An attribute left out of a key adds nothing to its channel, rather than
    // a default value.
    ASSERT_EQ(track.channels[ChannelRotation].size(), 1u);  // each property keeps its own keys
    EXPECT_DOUBLE_EQ(track.channels[ChannelRotation][0].value, -display::kPi / 2);
    EXPECT_EQ(track.channels[ChannelRotation][0].ease, display::Transitions::find("easeOutBack"));
    ASSERT_EQ(track.channels[ChannelX].size(), 1u);
    EXPECT_DOUBLE_EQ(track.channels[ChannelX][0].time, 0.75);
    EXPECT_TRUE(track.channels[ChannelY].empty());
    EXPECT_EQ(open->slots[0].displayIndex[0].ease, nullptr);  // display indices hold
}

// Each document has one fault, paired with a fragment of the message it must raise.
TEST(SkeletonParser, RejectsMalformedSkeletonsNamingTheFault) {
    struct Case {
        std::string xml, message;
    };
    // The allowed display indices depend on the slot's image count: one image gives -1..0, so 1 is
    // refused, while the two images of "s" give -1..1, so 2 is refused. The number '1O' ends in a
    // letter, which shows that a value must be numeric to its end, not just at its start. 'nan' is
    // refused too, although common number parsers accept it.
    const Case cases[] = {
        {"<skeleton version='1'><armature name='A'>", "not well-formed XML"},
        {"<skelet version='1'/>", "root element must be <skeleton>"},
        {"<skeleton version='2'><armature name='A'/></skeleton>", "version must be"},
        {"<skeleton version='1'/>", "no armature"},
        {"<skeleton version='1'><armature/></skeleton>", "needs a name"},
        {"<skeleton version='1'><armature name='A'/><armature name='A'/></skeleton>", "second armature"},
        {"<skeleton version='1'><armature name='A'><bone name='b' parent='c'/><bone "
         "name='c'/></armature></skeleton>",
         "parent 'c' is not a bone listed before it"},
        {"<skeleton version='1'><armature name='A'><bone name='b' rotaton='3'/></armature></skeleton>",
         "unknown attribute 'rotaton'"},
        {"<skeleton version='1'><armature name='A'><bone name='b' x='1O'/></armature></skeleton>",
         "x is not a number: '1O'"},
        {"<skeleton version='1'><armature name='A'><bone name='b' x='nan'/></armature></skeleton>",
         "not a number"},
        {"<skeleton version='1'><armature name='A'><bones/></armature></skeleton>",
         "unexpected element <bones>"},
        {armature("<slot name='s' bone='arm'/>"), "second slot"},
        {armature("<slot name='t' bone='leg'/>"), "bone 'leg' does not exist"},
        {armature("<slot name='t' bone='arm' displayIndex='1'><image name='x'/></slot>"),
         "out of range -1..0"},
        {armature("<slot name='t' bone='arm' alpha='1.5'/>"), "alpha must lie in 0..1"},
        {armature("<slot name='t' bone='arm'><image x='1'/></slot>"), "needs a name"},
        {armature("<animation name='N' playCount='-1'/>"), "playCount -1 is out of range"},
        {armature("<animation name='N' playCount='1.5'/>"), "not a whole number"},
        {armature("<animation name='N'/><animation name='N'/>"), "second animation"},
        {armature("<animation name='N'><bone name='leg'/></animation>"), "no such bone"},
        {armature("<animation name='N'><slot name='t'/></animation>"), "no such slot"},
        {armature("<animation name='N'><bone name='arm'/><bone name='arm'/></animation>"), "second track"},
        {armature("<animation name='N'><bone name='arm'><key x='1'/></bone></animation>"),
         "needs its time t"},
        {armature("<animation name='N'><bone name='arm'><key t='-1'/></bone></animation>"),
         "cannot be negative"},
        {armature("<animation name='N'><bone name='arm'><key t='1'/><key t='0.5'/></bone></animation>"),
         "key 2: keys must be in time order"},
        {armature("<animation name='N'><bone name='arm'><key t='0' ease='wobble'/></bone></animation>"),
         "unknown ease 'wobble'"},
        {armature("<animation name='N'><bone name='arm'><key t='0' alpha='1'/></bone></animation>"),
         "unknown attribute 'alpha'"},
        {armature("<animation name='N'><slot name='s'><key t='0' displayIndex='2'/></slot></animation>"),
         "out of range -1..1"},
        {armature("<animation name='N' duration='0.5'><bone name='arm'><key t='1'/></bone></animation>"),
         "shorter than its last key"},
        {armature("<animation name='N'>text</animation>"), "unexpected text"},
    };
    for (const Case& c : cases) {
        // The trace adds the document to a failure report, since the cases share the same
        // assertion lines.
        SCOPED_TRACE(c.xml);
        try {
            parseSkeletonText(c.xml);
            // Reached only when nothing was thrown. ADD_FAILURE lets the loop go on to the
            // remaining cases, where FAIL would leave the test.
            ADD_FAILURE() << "parsed";
        } catch (const SkeletonError& e) {
            // A substring is enough here, so the place in front of the message can differ from
            // case to case. An exception of another type is not caught and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Compares the whole message, unlike the table above: the enclosing elements from the outside in,
// then the key, then the fault. Keys have no name, so they are counted, starting at 1.
TEST(SkeletonParser, ErrorsNameTheirPlace) {
    try {
        parseSkeletonText(
            armature("<animation name='Open'><bone name='arm'><key t='0' y='?'/></bone></animation>"));
        FAIL() << "parsed";
    } catch (const SkeletonError& e) {
        EXPECT_STREQ(e.what(),
                     "<armature name=\"A\"> <animation name=\"Open\"> <bone name=\"arm\"> key 1: y is not a "
                     "number: '?'");
    }
}

// A key is its time, its value and the ease that leads from it to the next key. The ease therefore
// belongs to the start of a stretch, not to its end.
TEST(SkeletonCurve, SamplesHoldsEasesAndJumps) {
    const display::TransitionFn linear = display::Transitions::find("linear");
    const display::TransitionFn easeIn = display::Transitions::find("easeIn");
    // Two keys share time 3, which makes the value jump: it nears 0 from the left and is 5 at 3
    // itself. From there it runs linearly to 7 at time 4, so 3.5 gives 6. The key at 4 has no
    // ease, so 7 stays until the key at 5 takes over with 9.
    const Curve curve = {{1, 10, easeIn}, {2, 20, linear}, {3, 0, nullptr},
                         {3, 5, linear},  {4, 7, nullptr}, {5, 9, linear}};
    struct Case {
        double time, value;
    };
    const Case cases[] = {
        {0, 10},                       // before the first key
        {1, 10},                       // on a key
        {1.5, 10 + 10 * easeIn(0.5)},  // along the first key's ease
        {2.5, 10},                     // linear from 20 to 0
        {3, 5},                        // the later of two keys at one time
        {3.5, 6},                      // on from the jump
        {4.5, 7},                      // a key without ease holds
        {9, 9},                        // after the last key
    };
    // The last argument is the value for a curve without keys. No case expects -1, so falling back
    // to it by mistake would show.
    for (const Case& c : cases) EXPECT_NEAR(sampleCurve(curve, c.time, -1), c.value, 1e-12) << "t " << c.time;
    // A channel that was never keyed has an empty curve, and sampling it must return the caller's
    // fallback.
    EXPECT_EQ(sampleCurve({}, 1, -1), -1);
}
