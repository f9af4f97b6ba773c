#pragma once
// Averages the measured frame rate and frame time over windows of `fps` frames for the console's
// frame-rate panel. Only the console drives it; no scene lists it.
#include "framework/Core/ISceneManagable.h"

namespace Ludora {

class LuScene;

class AnalyserFrameRate : public ISceneManagable {
  public:
    // The scene it was made for; not owned and never used through, so it may have ended.
    explicit AnalyserFrameRate(LuScene* parentLuScene = nullptr) : parentLuScene_(parentLuScene) {}

    LuScene* parentLuScene() const { return parentLuScene_; }
    // Frames per second and seconds, to 3 decimal places, of the last complete window.
    double fpsComputedAverage() const { return fpsComputedAverage_; }
    double deltaTimeAverage() const { return deltaTimeAverage_; }

    void Draw() override {}
    void Start() override;
    void Update() override;
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}

  private:
    LuScene* parentLuScene_;
    double fpsComputedAverage_ = 0, deltaTimeAverage_ = 0;
    double fpsSum_ = 0, deltaTimeSum_ = 0;
    unsigned frames_ = 0;
};

}  // namespace Ludora
