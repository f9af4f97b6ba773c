#pragma once
// A game clock counted in frames: the game-world scene ticks it from its own update, and the wave
// generators pause it. Readings convert the count with the frame rate the timer was made with.
#include <cstdint>

#include "framework/Core/ISceneManagable.h"

namespace Ludora {

class FrameTimer : public ISceneManagable {
  public:
    // Takes LuLudora's nominal frame rate now. Made before the rate is known (0), every time
    // reading stays 0 instead of dividing by zero.
    FrameTimer();

    // Reset, then counting on.
    void Start() override;
    // One frame more while counting.
    void Update() override;
    void Stop() { enableCounter_ = false; }
    void Pause() override { enableCounter_ = false; }
    void Resume() override { enableCounter_ = true; }
    // Count to 0; counting stays as it was.
    void Reset() { nbElapsedFrame_ = 0; }
    void Draw() override {}
    void AfterUpdate() override {}
    void End() override {}

    std::uint32_t nbElapsedFrame() const { return nbElapsedFrame_; }
    bool enableCounter() const { return enableCounter_; }
    std::uint32_t frameRate() const { return fps_; }
    std::uint32_t elapsedMilliseconds() const;
    std::uint32_t elapsedSeconds() const;
    std::uint32_t elapsedSMinutes() const { return elapsedSeconds() / 60; }
    std::uint32_t minutes() const { return elapsedSMinutes(); }
    // 0 to 59.
    std::uint32_t seconds() const { return elapsedSeconds() - 60 * minutes(); }
    // 0 to 999.
    std::uint32_t milliseconds() const { return elapsedMilliseconds() - 1000 * elapsedSeconds(); }

  private:
    std::uint32_t nbElapsedFrame_ = 0;
    bool enableCounter_ = false;
    std::uint32_t fps_;
};

}  // namespace Ludora
