#pragma once
// The root of the display engine's stage: runs the frame loop, measures the frame rate and performs
// every scene change.
#include <memory>

#include "framework/Core/LuScene.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Ludora {

class LuBackstage : public display::Sprite {
public:
    LuBackstage();
    ~LuBackstage() override;

    // Hands over a new scene (null is ignored). Asked for while a scene is being started, the change
    // is carried out once that start has finished, and dropped if that start throws.
    void setScene(std::shared_ptr<LuScene> scene);
    LuScene* scene() const { return current_.get(); }
    const std::shared_ptr<LuScene>& scenePtr() const { return current_; }
    double currentFps() const { return currentFps_; }
    double deltaTime() const { return deltaTime_; }
    bool activeTrace = false;

private:
    void RequestChange(std::shared_ptr<LuScene> scene);
    void ChangeScene();
    void InitScene();
    void DrawScene();
    void StartScene();
    void UpdateScene(double passedSeconds);
    void onLuScenePreInitAsyncFinished();
    void onLuScenePreEndAsyncFinished();
    void BackstageTrace(std::string_view text, const LuScene& scene) const;

    std::shared_ptr<LuScene> current_, next_, deferred_;
    runtime::ListenerId preInitListener_ = 0, preEndListener_ = 0;
    LuScene* preEndSource_ = nullptr;
    bool starting_ = false;
    double currentFps_;
    unsigned frameCount_ = 0;
    double totalTime_ = 0;
    double deltaTime_ = 0;
};

}  // namespace Ludora
