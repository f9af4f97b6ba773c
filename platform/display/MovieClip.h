#pragma once
// Frame-by-frame animation: an image that shows its frames in turn at a frame rate. It raises
// "complete" each time it reaches its end (also when looping). It moves only on a clock.
#include <vector>

#include "platform/display/Image.h"

namespace display {

class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<TexturePtr> frames, double fps = 12);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();

    bool loop = true;
    double fps() const { return fps_; }
    void setFps(double fps);
    std::size_t numFrames() const { return frames_.size(); }
    std::size_t currentFrame() const { return current_; }
    void setCurrentFrame(std::size_t frame);
    double totalTime() const;
    double currentTime() const { return time_; }
    bool isPlaying() const { return playing_ && (loop || time_ < totalTime()); }
    bool isComplete() const { return !loop && time_ >= totalTime(); }

    void advanceTime(double seconds) override;

private:
    void showFrame(std::size_t frame);

    std::vector<TexturePtr> frames_;
    double fps_;
    double time_ = 0;
    std::size_t current_ = 0;
    bool playing_ = true;
};

}  // namespace display
