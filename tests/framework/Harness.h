#pragma once
// A headless framework on a native stage of a given screen size: CreateLudora, the context made at
// the first drain, frames stepped by hand, trace lines captured.
#include <string>
#include <vector>

#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/NativeStage.h"

namespace test {

class Harness {
public:
    explicit Harness(int screenW = 1920, int screenH = 1080, unsigned gameW = 800, unsigned gameH = 450,
                     std::string_view scaleMode = Ludora::EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO,
                     bool nativeEvents = true, double frameRate = 60, unsigned debugMode = 0)
        : native(screenW, screenH, frameRate) {
        runtime::MainQueue::clear();
        runtime::NativeApplication::instance().resetForTests();
        Ludora::LuTrace::SetTraceSink([this](std::string_view l) { trace.emplace_back(l); });
        Ludora::LuLudora::CreateLudora(gameW, gameH, scaleMode, native, true, nativeEvents, 0, debugMode);
    }
    ~Harness() {
        Ludora::LuLudora::Shutdown();
        Ludora::LuTrace::SetTraceSink(nullptr);
        runtime::MainQueue::clear();
        runtime::NativeApplication::instance().resetForTests();
    }
    // The display context comes up at the first drain of the main-thread queue.
    void ready() { runtime::MainQueue::drain(); }
    void frame(double seconds = 1.0 / 60) { native.dispatchEnterFrame(seconds); }
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) frame(seconds);
    }
    void appEvent(const char* type) {
        runtime::Event e(type);
        runtime::NativeApplication::instance().dispatchEvent(e);
    }

    runtime::NativeStage native;
    std::vector<std::string> trace;
};

}  // namespace test
