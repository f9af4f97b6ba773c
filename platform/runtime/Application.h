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
    // Window size in screen coordinates; 0 picks 16:9 at about 70 % of the desktop.
    int width = 0;
    int height = 0;
    double frameRate = 60;
};

class Application {
public:
    explicit Application(const ApplicationOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    NativeStage& stage() { return *stage_; }

    // Runs frames until the application exits; returns the process exit code.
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
