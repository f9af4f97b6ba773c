#pragma once
// The armature the factory builds: bones posed by the playing animation, drawn as one image per
// slot in a sprite. The sprite's bounds, like its touches, are those of the slots showing a picture
// (not fully transparent). Built showing the setup pose, with no animation playing.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class BonedArmature : public Armature {
  public:
    // `pictures[s][i]` shows image i of slot s of `data`; the armature shares both.
    BonedArmature(std::shared_ptr<const ArmatureData> data,
                  std::vector<std::vector<display::TexturePtr>> pictures);

    std::shared_ptr<display::DisplayObject> display() const override { return sprite_; }
    void advanceTime(double seconds) override;
    bool gotoAndPlay(std::string_view animation) override;
    void setAnimationTimeScale(double scale) override { timeScale_ = scale; }
    double animationTimeScale() const override { return timeScale_; }

    const ArmatureData& data() const { return *data_; }
    // The animation last played, "" before any.
    const std::string& currentAnimation() const;
    // Seconds into the current play of the animation.
    double animationTime() const { return time_; }
    // The animation has finished its plays (never for a looping one).
    bool isComplete() const { return complete_; }
    // The image of each slot, in drawing order (for tests and tools).
    const std::vector<std::shared_ptr<display::Image>>& slotImages() const { return images_; }

  private:
    void pose(double time);
    void placeSlot(std::size_t slot, double time);

    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::vector<display::TexturePtr>> pictures_;
    std::shared_ptr<display::Sprite> sprite_;
    std::vector<std::shared_ptr<display::Image>> images_;
    std::vector<display::Matrix> world_;  // per bone, reused every pose
    const AnimationData* animation_ = nullptr;
    double time_ = 0;
    int playsDone_ = 0;
    bool complete_ = false;
    double timeScale_ = 1;
};

}  // namespace skeleton
