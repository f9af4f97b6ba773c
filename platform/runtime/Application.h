#pragma once
// The desktop host: SDL, one resizable window with its renderer, and the frame loop that raises
// enter-frame at the stage's frame rate whatever the display's refresh rate.
#include <memory>
#include <string>

#include "platform/runtime/NativeStage.h"

union SDL_Event;

namespace runtime {

struct ApplicationOptions {
    std::string title = "Volantrix";
    // Window size in screen coordinates; 0 picks a 16:9 size that fits the desktop (pickWindowSize).
    int width = 0;
    int height = 0;
    double frameRate = 60;
};

struct WindowSize {
    int width, height;
    bool operator==(const WindowSize&) const = default;
};

// The first window's size for a desktop's usable area: the largest of 1920 × 1080, 1600 × 900 and
// 1280 × 720 that fits with room for the window's decorations, else the largest whole multiple of
// 16 × 9 that does (640 × 360 at least). Exactly 16:9, so a 16:9 screen's stage is 800 × 450.
WindowSize pickWindowSize(int usableWidth, int usableHeight);

class Application {
public:
    explicit Application(const ApplicationOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    NativeStage& stage() { return *stage_; }

    // Runs frames until the application exits (the window closed, SIGTERM or SIGINT, an exit
    // request); returns the process exit code: 0, or 1 after a fatal error.
    int run();
    // One frame: events, the main-thread queue, then enter-frame with the given passed time.
    void frame(double passedSeconds);
    void quit() { quitting_ = true; }
    bool active() const { return active_; }

private:
    void pumpEvents();
    void handleWindowEvent(const ::SDL_Event& e);
    void setActive(bool active);
    void close();
    void updateSize();
    // The GPU context lost: a new renderer like the old one on the same window, attached.
    bool recreateRenderer();
    void updateVsync();

    std::unique_ptr<NativeStage> stage_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool quitting_ = false;
    bool active_ = true;
    bool closed_ = false;
    bool vsync_ = false;
};

}  // namespace runtime
