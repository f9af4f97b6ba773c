/*
 * Sums the readings frame by frame and publishes their means when a window closes, after which the
 * sums start again from zero.
 */
#include "framework/Debug/AnalyserFrameRate.h"

#include "framework/Core/LuLudora.h"
#include "framework/LuTools/LuMath.h"

namespace Ludora {

void AnalyserFrameRate::Start() {
    fpsComputedAverage_ = deltaTimeAverage_ = 0;
    fpsSum_ = deltaTimeSum_ = 0;
    frames_ = 0;
}

void AnalyserFrameRate::Update() {
    ++frames_;
    fpsSum_ += LuLudora::fpsComputed();
    deltaTimeSum_ += LuLudora::deltaTime();
    const unsigned fps = LuLudora::fps();
    // A zero rate cannot serve as a divisor, so the sums just keep growing meanwhile.
    if (fps == 0 || frames_ % fps != 0) return;
    fpsComputedAverage_ = LuMath::Round(fpsSum_ / fps, 3);
    deltaTimeAverage_ = LuMath::Round(deltaTimeSum_ / fps, 3);
    fpsSum_ = deltaTimeSum_ = 0;
    frames_ = 0;
}

}  // namespace Ludora
