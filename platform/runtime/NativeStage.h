#pragma once
// The native stage: the window's drawing surface and the events the operating system sends to it.
// It exists without a window too (headless tests give it a size and drive it by hand).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/Event.h"

struct SDL_Window;
struct SDL_Renderer;

namespace runtime {

namespace events {
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* KeyUp = "keyUp";
inline constexpr const char* Pointer = "pointer";
inline constexpr const char* Wheel = "mouseWheel";
inline constexpr const char* TextInput = "textInput";
inline constexpr const char* Resize = "resize";
inline constexpr const char* Closing = "closing";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* Exiting = "exiting";
}  // namespace events

class FrameEvent : public Event {
public:
    explicit FrameEvent(double passedSeconds) : Event(events::EnterFrame), passedTime(passedSeconds) {}
    double passedTime;
};

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, std::uint32_t code, bool cancelable = true)
        : Event(std::move(type), true, cancelable), keyCode(code) {}
    std::uint32_t keyCode;
};

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// Raw pointer input in window pixels; the display layer turns it into touches.
class PointerEvent : public Event {
public:
    PointerEvent(int pointerId, PointerPhase p, float px, float py)
        : Event(events::Pointer), id(pointerId), phase(p), x(px), y(py) {}
    int id;  // 0 for the mouse, 1… for fingers
    PointerPhase phase;
    float x, y;
};

class WheelEvent : public Event {
public:
    WheelEvent(float px, float py, float dy) : Event(events::Wheel), x(px), y(py), deltaY(dy) {}
    float x, y;   // pointer position in window pixels
    float deltaY; // notches, positive away from the user
};

class TextInputEvent : public Event {
public:
    explicit TextInputEvent(std::string t) : Event(events::TextInput), text(std::move(t)) {}
    std::string text;  // UTF-8
};

class NativeStage : public EventDispatcher {
public:
    NativeStage(int fullScreenWidth, int fullScreenHeight, double frameRate = 60);

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    // The drawing surface in pixels, in its current orientation.
    int fullScreenWidth() const { return width_; }
    int fullScreenHeight() const { return height_; }
    void resize(int width, int height);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    // Kept for the start-up code that sets them; the stage always draws unscaled from the top left.
    void setScaleMode(std::string mode) { scaleMode_ = std::move(mode); }
    void setAlign(std::string align) { align_ = std::move(align); }
    const std::string& scaleMode() const { return scaleMode_; }

    // The window and its renderer; both null when headless. Not owned.
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    void attach(SDL_Window* window, SDL_Renderer* renderer);
    // Set by the host that owns the renderer: destroys it, makes a new one on the same window and
    // attaches it; false when it could not. Unset when headless.
    void setRendererReset(std::function<bool()> reset) { rendererReset_ = std::move(reset); }
    // The GPU context dropped and made again. False without a host that can, or when it failed.
    bool resetRenderer() { return rendererReset_ && rendererReset_(); }

    // Sends one frame to the enter-frame listeners.
    void dispatchEnterFrame(double passedSeconds);

private:
    int width_, height_;
    double frameRate_;
    std::uint32_t color_ = 0xFFFFFF;
    std::string scaleMode_ = "showAll", align_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::function<bool()> rendererReset_;
};

// The application as the operating system sees it: activation, exit and the application-level key
// source (whose default action for the device's Back key is to leave the application).
class NativeApplication : public EventDispatcher {
public:
    static NativeApplication& instance();

    bool autoExit = true;
    bool keepAwake = false;

    // The application descriptor (an XML text) that the version and id are read from.
    void setDescriptor(std::string xml) { descriptor_ = std::move(xml); }
    const std::string& descriptor() const { return descriptor_; }

    // Delivers a key to the application-level listeners; true when its default action may run.
    bool deliverKey(std::uint32_t keyCode);
    // `code` becomes the process's exit status; a failure once asked for is not undone by a later
    // plain request.
    void requestExit(int code = 0) {
        exitRequested_ = true;
        exitCode_ = std::max(exitCode_, code);
    }
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }
    void resetForTests();

private:
    std::string descriptor_;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace runtime
