/*
 * Turns host calls into events: the stage reports size changes and frames, and the application
 * offers each key to listeners before acting on it.
 */
#include "platform/runtime/NativeStage.h"

#include "platform/runtime/Keys.h"

namespace runtime {

NativeStage::NativeStage(int fullScreenWidth, int fullScreenHeight, double frameRate)
    : width_(fullScreenWidth), height_(fullScreenHeight), frameRate_(frameRate) {}

void NativeStage::resize(int width, int height) {
    // An unchanged size raises no event.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Sent after both fields are stored, so listeners read the new size.
    Event e(events::Resize);
    dispatchEvent(e);
}

void NativeStage::attach(SDL_Window* window, SDL_Renderer* renderer) {
    window_ = window;
    renderer_ = renderer;
}

void NativeStage::dispatchEnterFrame(double passedSeconds) {
    FrameEvent e(passedSeconds);
    dispatchEvent(e);
}

NativeApplication& NativeApplication::instance() {
    static NativeApplication app;
    return app;
}

bool NativeApplication::deliverKey(std::uint32_t keyCode) {
    KeyboardEvent e(events::KeyDown, keyCode, true);
    dispatchEvent(e);
    // A listener that prevents the default keeps Back from requesting an exit.
    if (e.isDefaultPrevented()) return false;
    if (keyCode == keys::Back) requestExit();
    return true;
}

// The descriptor survives the reset.
void NativeApplication::resetForTests() {
    removeEventListeners();
    autoExit = true;
    keepAwake = false;
    exitRequested_ = false;
    exitCode_ = 0;
}

}  // namespace runtime
