#pragma once
// Paces the frame loop at the stage's rate. Between frames the thread sleeps until an absolute
// deadline on the monotonic clock, so the schedule does not drift and the wait costs no CPU. A frame
// that ends late is not caught up: the schedule starts again from it.
#include <cstdint>

namespace runtime {

class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond);

    // Waits until the next frame is due; returns the seconds since the previous frame began. A signal
    // cuts the wait short, so the caller sees a stop request at once.
    double wait();

    // With vsync on, presenting the frame already waited for the display: wait() sleeps only after a
    // frame that came back early (nothing was presented, or the driver ignored the swap interval).
    void setVsync(bool on) { vsync_ = on; }

    static std::int64_t nowNanoseconds();

  private:
    void sleepUntil(std::int64_t deadline);

    std::int64_t period_;
    std::int64_t last_;
    std::int64_t next_;
    bool vsync_ = false;
};

}  // namespace runtime
