#pragma once
// What a skeleton XML holds once parsed (FORMAT.md): armatures of bones, slots and animations.
// Read-only after parsing; armatures built from it share it. Lengths in stage units, angles in
// radians, times in seconds.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Transitions.h"

namespace skeleton {

// A malformed skeleton, or one that does not fit its atlas.
class SkeletonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Transform {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed earlier, -1 for a root
    Transform setup;
};

// One picture a slot can show: the picture's point (pivotX, pivotY) sits at (x, y) of the bone.
struct ImageData {
    std::string name;  // sub-texture of the armature's atlas
    double x = 0, y = 0, pivotX = 0, pivotY = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::vector<ImageData> images;
    int displayIndex = 0;  // -1 shows nothing
    double alpha = 1;
};

// Keys of one property, in time order. A key's ease shapes the way to the next key; a null ease
// holds the key's value until the next key (display indices).
struct Key {
    double time = 0;
    double value = 0;
    display::TransitionFn ease = nullptr;
};
using Curve = std::vector<Key>;

// The value at `time`: the first key's before it, the last key's after it, `fallback` when empty.
double sampleCurve(const Curve& curve, double time, double fallback);

enum BoneChannel { ChannelX, ChannelY, ChannelRotation, ChannelScaleX, ChannelScaleY, BoneChannelCount };

// Offsets from the bone's setup: x, y and rotation are added, the scales multiply.
struct BoneTrack {
    int bone = 0;
    std::array<Curve, BoneChannelCount> channels;
};

// Alpha replaces the slot's setup alpha; the display index is held from key to key.
struct SlotTrack {
    int slot = 0;
    Curve alpha, displayIndex;
};

struct AnimationData {
    std::string name;
    double duration = 0;  // of one play
    int playCount = 1;    // 0 loops for ever
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
    // Per bone (slot) of the armature, the index of its track or -1.
    std::vector<int> boneTrackOf, slotTrackOf;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // drawing order, back to front
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(std::string_view name) const;
};

struct SkeletonData {
    std::vector<ArmatureData> armatures;

    const ArmatureData* findArmature(std::string_view name) const;
};

}  // namespace skeleton
