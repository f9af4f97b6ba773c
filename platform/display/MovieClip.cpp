/*
 * Keeps a running time and derives the visible frame from it as time multiplied by frame rate, cut
 * to a whole number and capped at the last frame. Seeking and stopping set the time and the frame
 * together.
 */
#include "platform/display/MovieClip.h"

#include <cmath>
#include <stdexcept>

namespace display {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {
    if (frames_.empty()) throw std::invalid_argument("movie clip: no frames");
}

void MovieClip::stop() {
    playing_ = false;
    time_ = 0;
    showFrame(0);
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    // Rescaled so the same frame stays up: 0.5 s at 12 fps is frame 6, and so is 0.25 s at 24 fps.
    time_ = time_ * fps_ / fps;
    fps_ = fps;
}

void MovieClip::setCurrentFrame(std::size_t frame) {
    frame = std::min(frame, frames_.size() - 1);
    time_ = static_cast<double>(frame) / fps_;
    showFrame(frame);
}

double MovieClip::totalTime() const { return static_cast<double>(frames_.size()) / fps_; }

void MovieClip::showFrame(std::size_t frame) {
    if (frame == current_ && texture() == frames_[frame]) return;
    current_ = frame;
    setTexture(frames_[frame]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0) return;
    const double total = totalTime();
    if (!loop && time_ >= total) return;
    time_ += seconds;
    // The small tolerance lets summed steps that fall just short of the end count as reaching it.
    if (time_ >= total - 1e-9) {
        if (loop) {
            time_ = std::fmod(time_, total);
            showFrame(std::min(frames_.size() - 1, static_cast<std::size_t>(time_ * fps_)));
        } else {
            time_ = total;
            showFrame(frames_.size() - 1);
        }
        // Sent after time and frame are settled, and once per advance even if several loops were
        // passed.
        dispatchEventWith(events::Complete);
        return;
    }
    showFrame(std::min(frames_.size() - 1, static_cast<std::size_t>(time_ * fps_)));
}

}  // namespace display
