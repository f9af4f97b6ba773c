/*
 * Counts updates while enabled and turns the count into time with the rate read at construction.
 */
#include "framework/LuTools/FrameTimer.h"

#include "framework/Core/LuLudora.h"

namespace Ludora {

FrameTimer::FrameTimer() : fps_(LuLudora::fps()) {}

void FrameTimer::Start() {
    Reset();
    enableCounter_ = true;
}

void FrameTimer::Update() {
    if (enableCounter_) ++nbElapsedFrame_;
}

std::uint32_t FrameTimer::elapsedMilliseconds() const {
    if (fps_ == 0) return 0;
    // Multiplied in 64 bits, as the product outgrows 32 bits after 4,294,967 frames; 90 frames at
    // 60 per second give 1500.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(nbElapsedFrame_) * 1000 / fps_);
}

std::uint32_t FrameTimer::elapsedSeconds() const {
    return fps_ == 0 ? 0 : nbElapsedFrame_ / fps_;
}

}  // namespace Ludora
