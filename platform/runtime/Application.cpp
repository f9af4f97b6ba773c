/*
 * Starts SDL, opens a window with a renderer, and drives the stage frame by frame until something
 * asks for the end. Each pass of run waits on the pacer; frame then delivers input events, drains
 * the main queue and raises enter-frame. Pointer positions are turned into renderer pixels before
 * they reach the stage. A window close or a stop signal only sets a flag, which the loop checks,
 * and close then sends the closing events. The destructor takes things down in a fixed order, from
 * the stage to SDL itself.
 */
#include "platform/runtime/Application.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "platform/runtime/Audio.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MainQueue.h"

namespace runtime {
namespace {
// Title bar and borders: their size is known only once the window exists.
constexpr int kDecorations = 64;

// SIGTERM and SIGINT end the game as closing its window does; the handler only raises the flag.
volatile std::sig_atomic_t gStopSignal = 0;
void onStopSignal(int) {
    gStopSignal = 1;
}
struct sigaction gPreviousTerm {
}, gPreviousInt{};

void installStopSignals() {
    gStopSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // A second signal ends the process at once, should the clean exit hang.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, &gPreviousTerm);
    sigaction(SIGINT, &action, &gPreviousInt);
}

// The index of the render driver of that name, or -1 (any).
int renderDriverIndex(const char* name) {
    for (int i = 0; name && i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, name) == 0)
            return i;
    }
    return -1;
}

void restoreStopSignals() {
    sigaction(SIGTERM, &gPreviousTerm, nullptr);
    sigaction(SIGINT, &gPreviousInt, nullptr);
}

// Vsync only where the display refreshes at exactly the stage's rate; elsewhere it would set the
// game's pace to the display's.
bool displayRefreshes(SDL_Window* window, double frameRate) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return false;
    // The mode holds whole hertz, so the frame rate is rounded before comparing: 59.94 matches 60.
    // A rate of 0 is SDL's value for unknown and never counts as a match.
    return mode.refresh_rate > 0 && mode.refresh_rate == static_cast<int>(std::lround(frameRate));
}

}  // namespace

WindowSize pickWindowSize(int usableWidth, int usableHeight) {
    static constexpr WindowSize kSizes[] = {{1920, 1080}, {1600, 900}, {1280, 720}};
    // Sizes run from large to small, so the first that fits is the largest. A usable area of 1920
    // by 1040 is too low for 1080 + 64 and gives 1600 by 900, which needs 964.
    for (const WindowSize& size : kSizes)
        if (size.width <= usableWidth && size.height + kDecorations <= usableHeight) return size;
    // Division rounds down, so the window stays inside the area: 1200 by 700 gives min(75, 70) =
    // 70, a window of 1120 by 630. On very small desktops the lower bound of 40 wins, even if the
    // window then exceeds the area.
    const int step = std::max(40, std::min(usableWidth / 16, (usableHeight - kDecorations) / 9));
    return {16 * step, 9 * step};
}

namespace {
// Fingers get small stable ids for as long as they touch; the mouse is always 0.
int fingerSlot(SDL_FingerID finger, bool release) {
    static std::unordered_map<SDL_FingerID, int> slots;
    auto it = slots.find(finger);
    int slot;
    if (it != slots.end()) {
        slot = it->second;
    } else {
        // Takes the lowest id not in use: with 1 and 3 touching, a new finger gets 2.
        slot = 1;
        while (std::any_of(slots.begin(), slots.end(), [&](const auto& kv) { return kv.second == slot; })) ++slot;
        slots[finger] = slot;
    }
    // The slot was read before this, so the Up event still carries the finger's id.
    if (release) slots.erase(finger);
    return slot;
}
}  // namespace

Application::Application(const ApplicationOptions& options) {
    // Touch and mouse are handled separately in pumpEvents; with SDL translating one into the
    // other, a single tap could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Our own handlers: SDL's take a signal only where it was left at its default, and a shell
    // starts background jobs with SIGINT ignored.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Sound starts with the mixer (runtime::Audio), when the first sound is made.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        const WindowSize size = pickWindowSize(usable.w, usable.h);
        w = size.width;
        h = size.height;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    // On a high-DPI display the output can have more pixels than the window has units, so the
    // stage is sized from the renderer and not from w and h.
    int pw = w, ph = h;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    stage_ = std::make_unique<NativeStage>(pw, ph, options.frameRate);
    stage_->attach(window_, renderer_);
    stage_->setRendererReset([this] { return recreateRenderer(); });
    updateVsync();
    installStopSignals();
}

// The stage goes before the renderer it is attached to, the renderer before its window, and
// SDL_Quit after them. The previous signal handlers return last, so a first stop signal during
// teardown still only raises the flag.
Application::~Application() {
    close();
    stage_.reset();
    Audio::close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    restoreStopSignals();
}

int Application::run() {
    FramePacer pacer(stage_->frameRate());
    NativeApplication& app = NativeApplication::instance();
    while (!quitting_ && !app.exitRequested() && !gStopSignal) {
        // Set on each pass, because a frame can change vsync_ through a display change or a new
        // renderer.
        pacer.setVsync(vsync_);
        const double passed = pacer.wait();
        // Checked again because the signal may have come during the wait; without this, one more
        // frame would run.
        if (gStopSignal) break;
        frame(passed);
    }
    close();
    return app.exitCode();
}

void Application::frame(double passedSeconds) {
    pumpEvents();
    // A quit found among the events ends the frame here, so neither the queued work nor
    // enter-frame runs after it.
    if (quitting_) return;
    MainQueue::drain();
    // An error that escapes a frame ends that frame only; the next one runs as usual.
    try {
        stage_->dispatchEnterFrame(passedSeconds);
    } catch (const std::exception& e) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "uncaught error in a frame: %s", e.what());
    }
}

void Application::setActive(bool active) {
    // Several SDL events can report one change, such as minimising together with losing focus;
    // listeners hear only of real changes.
    if (active == active_) return;
    active_ = active;
    Event e(active ? events::Activate : events::Deactivate);
    NativeApplication::instance().dispatchEvent(e);
}

void Application::close() {
    // Both run and the destructor come here, and the flag keeps the closing events to one round.
    // It is set before dispatching, so a listener that leads back here returns at once.
    if (closed_) return;
    closed_ = true;
    Event closing(events::Closing, false, true);
    stage_->dispatchEvent(closing);
    Event exiting(events::Exiting, false, true);
    NativeApplication::instance().dispatchEvent(exiting);
}

void Application::updateVsync() {
    // Vsync counts as on only if the rates match and the renderer accepts it; otherwise it is
    // switched off explicitly, and the pacer is told so on the next pass of run.
    vsync_ = displayRefreshes(window_, stage_->frameRate()) && SDL_RenderSetVSync(renderer_, 1) == 0;
    if (!vsync_) SDL_RenderSetVSync(renderer_, 0);
}

void Application::updateSize() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // An empty size is ignored and the stage keeps the one it had.
    if (pw > 0 && ph > 0) stage_->resize(pw, ph);
}

bool Application::recreateRenderer() {
    // Made like the old one, whatever it was made with: its driver and its flags; vsync is decided
    // again below.
    SDL_RendererInfo info{};
    // Name and flags are read now because the old renderer is destroyed before the new one is
    // made.
    const bool known = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0;
    const int index = known ? renderDriverIndex(info.name) : -1;
    const Uint32 flags = known ? info.flags : static_cast<Uint32>(SDL_RENDERER_ACCELERATED);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = SDL_CreateRenderer(window_, index, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no renderer after a reset: %s", SDL_GetError());
    stage_->attach(window_, renderer_);
    if (renderer_) updateVsync();
    return renderer_ != nullptr;
}

void Application::handleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: updateSize(); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            updateVsync();
            break;
        case SDL_WINDOWEVENT_CLOSE: quitting_ = true; break;
        default: break;
    }
}

void Application::pumpEvents() {
    SDL_Event e;
    int pw = 1, ph = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Pixels per window unit: a window 1280 wide with 2560 pixels of output gives 2, so a click at
    // x 100 reaches the stage as 200. The max guards against dividing by zero.
    const float sx = static_cast<float>(pw) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(ph) / static_cast<float>(std::max(1, wh));
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quitting_ = true; break;
            case SDL_WINDOWEVENT: handleWindowEvent(e); break;
            case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
            case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                std::uint32_t code = keys::fromSdl(e.key.keysym.sym);
                if (code == 0) break;
                // Presses go to the application before the stage; releases go to the stage alone.
                if (e.type == SDL_KEYDOWN) NativeApplication::instance().deliverKey(code);
                KeyboardEvent ke(e.type == SDL_KEYDOWN ? events::KeyDown : events::KeyUp, code);
                stage_->dispatchEvent(ke);
                break;
            }
            case SDL_TEXTINPUT: {
                TextInputEvent te(e.text.text);
                stage_->dispatchEvent(te);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    PointerEvent pe(0, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                    static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy);
                    stage_->dispatchEvent(pe);
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button held is dropped, so the stage gets drags but no
                // hovering.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                {
                    PointerEvent pe(0, PointerPhase::Move, static_cast<float>(e.motion.x) * sx,
                                    static_cast<float>(e.motion.y) * sy);
                    stage_->dispatchEvent(pe);
                }
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The position is asked for separately and comes in window units, hence the
                // scaling below.
                SDL_GetMouseState(&mx, &my);
                WheelEvent we(static_cast<float>(mx) * sx, static_cast<float>(my) * sy, e.wheel.preciseY);
                stage_->dispatchEvent(we);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
                int id = fingerSlot(e.tfinger.fingerId, phase == PointerPhase::Up);
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // the pixel size itself and not by sx and sy: 0.5 across 2560 pixels gives 1280.
                PointerEvent pe(id, phase, e.tfinger.x * static_cast<float>(pw), e.tfinger.y * static_cast<float>(ph));
                stage_->dispatchEvent(pe);
                break;
            }
            default: break;
        }
    }
}

}  // namespace runtime
