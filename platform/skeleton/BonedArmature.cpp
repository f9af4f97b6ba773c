/*
 * Poses a skeleton and shows it as one image per slot. Starting an animation resets the clock and
 * poses at once; advancing moves the clock, wraps it at the duration, counts plays and poses
 * again. A pose first works out each bone's world matrix from its setup, its track and its parent,
 * then places the slot images by those matrices. When the counted plays are done, the last pose is
 * set before the completion event goes out.
 */
#include "platform/skeleton/BonedArmature.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace skeleton {
namespace {

// Frame steps summed over a play fall a hair short of round durations; that counts as the end.
constexpr double kTimeEpsilon = 1e-9;

// Scales first, then rotates, then moves: with scaleX 2 and a quarter turn, the point (1, 0) goes
// to (0, 2) and then shifts by x and y.
display::Matrix localMatrix(const Transform& t) {
    const double c = std::cos(t.rotation), s = std::sin(t.rotation);
    return {c * t.scaleX, s * t.scaleX, -s * t.scaleY, c * t.scaleY, t.x, t.y};
}

// Position and rotation curves are offsets from the setup, scale curves are factors. Setup x 10
// with a curve value of 5 gives 15; setup scale 2 with 0.5 gives 1. The fallbacks 0 and 1
// therefore leave a channel without keys at its setup.
Transform animated(const BoneData& bone, const BoneTrack* track, double time) {
    Transform t = bone.setup;
    if (!track) return t;
    const auto& c = track->channels;
    t.x += sampleCurve(c[ChannelX], time, 0);
    t.y += sampleCurve(c[ChannelY], time, 0);
    t.rotation += sampleCurve(c[ChannelRotation], time, 0);
    t.scaleX *= sampleCurve(c[ChannelScaleX], time, 1);
    t.scaleY *= sampleCurve(c[ChannelScaleY], time, 1);
    return t;
}

// Position, rotation and scales of a matrix, as a display object takes them (a skew is dropped).
void place(display::DisplayObject& object, const display::Matrix& m) {
    // scaleX comes out positive and a mirroring goes into the sign of scaleY, through the
    // determinant. For a = -1, d = 1 the result is a half turn with scaleY -1, which is the same
    // matrix.
    const double scaleX = std::hypot(m.a, m.b);
    object.setPosition(m.tx, m.ty);
    if (scaleX > 0) {
        object.setRotation(std::atan2(m.b, m.a));
        object.setScaleX(scaleX);
        object.setScaleY((m.a * m.d - m.b * m.c) / scaleX);
    } else {
        // With no length in the first column there is no angle to read from it and nothing to
        // divide by, so the second column gives the rotation.
        object.setRotation(std::atan2(-m.c, m.d));
        object.setScaleX(0);
        object.setScaleY(std::hypot(m.c, m.d));
    }
}

// The armature's sprite: its bounds are those of the slots showing a picture (visible, not fully
// transparent), so that a hidden slot's last place does not stretch them.
class ArmatureSprite : public display::Sprite {
  public:
    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override {
        std::optional<display::Rectangle> all;
        for (const auto& child : children())
            if (child->visible() && child->alpha() > 0) {
                const display::Rectangle r = child->getBounds(targetSpace);
                all = all ? all->united(r) : r;
            }
        if (all) return *all;
        // With no slot showing, the bounds are an empty rectangle at the sprite's own origin, seen
        // in the target space.
        const display::Point origin = getTransformationMatrix(targetSpace).apply(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
};

}  // namespace

BonedArmature::BonedArmature(std::shared_ptr<const ArmatureData> data,
                             std::vector<std::vector<display::TexturePtr>> pictures)
    : data_(std::move(data)), pictures_(std::move(pictures)), sprite_(std::make_shared<ArmatureSprite>()) {
    sprite_->setName(data_->name);
    // Makes the picture lists match the data's slots and images, filling gaps with null textures,
    // so that placing a slot can index them by the data's counts.
    pictures_.resize(data_->slots.size());
    for (std::size_t s = 0; s < data_->slots.size(); ++s) {
        pictures_[s].resize(data_->slots[s].images.size());
        auto image = std::make_shared<display::Image>(pictures_[s].empty() ? nullptr : pictures_[s].front());
        image->setName(data_->slots[s].name);
        sprite_->addChild(image);
        images_.push_back(std::move(image));
    }
    // Must be sized before the first pose, which writes into it by bone index.
    world_.resize(data_->bones.size());
    pose(0);
}

const std::string& BonedArmature::currentAnimation() const {
    static const std::string none;
    return animation_ ? animation_->name : none;
}

bool BonedArmature::gotoAndPlay(std::string_view name) {
    const AnimationData* animation = data_->findAnimation(name);
    if (!animation) return false;
    // Points into the shared skeleton data, which this armature holds, so it stays valid as long
    // as the armature does.
    animation_ = animation;
    time_ = 0;
    playsDone_ = 0;
    complete_ = false;
    pose(0);
    return true;
}

void BonedArmature::advanceTime(double seconds) {
    if (!animation_ || complete_) return;
    const double step = seconds * timeScale_;
    // A negative step counts as zero: the clock does not run backwards.
    time_ += step > 0 ? step : 0;
    const double duration = animation_->duration;
    const int playCount = animation_->playCount;
    if (duration > 0 && time_ + kTimeEpsilon >= duration) {
        // One large step may cover several plays: at duration 0.5, time 1.2 gives 2 plays and
        // leaves 0.2. The epsilon can count a play just before its end, which would leave a tiny
        // negative time, hence the max with 0. The play count is capped while still a double, so
        // the cast cannot overflow.
        const double plays = std::floor((time_ + kTimeEpsilon) / duration);
        time_ = std::max(0.0, time_ - plays * duration);
        if (playCount > 0) playsDone_ = static_cast<int>(std::min<double>(playCount, playsDone_ + plays));
    } else if (duration <= 0 && playCount > 0) {
        playsDone_ = playCount;  // a still has played once it has been shown
    }
    // A play count of 0 loops without end and never reaches the completion below.
    if (playCount == 0 || playsDone_ < playCount) {
        pose(time_);
        return;
    }
    // Set before the event, so that a listener starting another animation has the last word on
    // this state. The wrapped time is replaced by the full duration to hold the last pose.
    complete_ = true;
    time_ = duration;
    pose(duration);
    // Listeners may play another animation or drop the armature: nothing here runs after them.
    display::Event event(display::events::Complete, false, false, std::string(animation_->name));
    // This local reference keeps the sprite alive through the dispatch if a listener drops the
    // armature.
    std::shared_ptr<display::Sprite> sprite = sprite_;
    sprite->dispatchEvent(event);
}

void BonedArmature::pose(double time) {
    const auto& bones = data_->bones;
    // Parents must come before their children in the list, because a child reads its parent's
    // matrix from this same pass. A child at x 5 under an unrotated, unscaled parent at x 10 lands
    // at 15.
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const int trackIndex = animation_ ? animation_->boneTrackOf[b] : -1;
        const BoneTrack* track =
            trackIndex >= 0 ? &animation_->bones[static_cast<std::size_t>(trackIndex)] : nullptr;
        const display::Matrix local = localMatrix(animated(bones[b], track, time));
        world_[b] =
            bones[b].parent < 0 ? local : local.then(world_[static_cast<std::size_t>(bones[b].parent)]);
    }
    for (std::size_t s = 0; s < images_.size(); ++s) placeSlot(s, time);
}

void BonedArmature::placeSlot(std::size_t s, double time) {
    const SlotData& slot = data_->slots[s];
    double index = slot.displayIndex;
    double alpha = slot.alpha;
    const int trackIndex = animation_ ? animation_->slotTrackOf[s] : -1;
    if (trackIndex >= 0) {
        const SlotTrack& track = animation_->slots[static_cast<std::size_t>(trackIndex)];
        index = sampleCurve(track.displayIndex, time, index);
        alpha = std::clamp(sampleCurve(track.alpha, time, alpha), 0.0, 1.0);  // overshooting eases
    }
    display::Image& image = *images_[s];
    // The cast drops the fraction, so 1.9 still shows image 1. An index of -1, or one past the
    // last image, hides the slot.
    const int shown = static_cast<int>(index);
    if (shown < 0 || shown >= static_cast<int>(slot.images.size())) {
        image.setVisible(false);
        return;
    }
    const ImageData& picture = slot.images[static_cast<std::size_t>(shown)];
    const display::TexturePtr& texture = pictures_[s][static_cast<std::size_t>(shown)];
    // The size is adjusted only when the picture changes, so that the image takes the new
    // texture's dimensions.
    if (image.texture() != texture) {
        image.setTexture(texture);
        image.readjustSize();
    }
    image.setVisible(true);
    image.setAlpha(alpha);
    image.setTouchable(alpha > 0);  // a slot faded out takes no touches from what lies under it
    image.setPivotX(picture.pivotX);
    image.setPivotY(picture.pivotY);
    // The picture's own offset applies first, inside the bone's space, so it turns and scales with
    // the bone.
    place(
        image,
        display::Matrix::translation(picture.x, picture.y).then(world_[static_cast<std::size_t>(slot.bone)]));
}

}  // namespace skeleton
