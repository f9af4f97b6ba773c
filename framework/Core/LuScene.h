#pragma once
// The base of every scene: a display container the backstage takes through a fixed lifecycle and
// drives once a frame. It drives its managed objects, owns its animation clock, skeletal clock and
// camera, and writes a trace line for each step.
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/ISceneManagable.h"
#include "framework/Core/LuQualified.h"
#include "framework/Core/LuSprite.h"
#include "platform/display/Juggler.h"
#include "platform/skeleton/WorldClock.h"

namespace Ludora {

class LuCamera;

class LuScene : public LuSprite, public IBackstageManagable, public LuQualified {
public:
    static constexpr std::string_view kQualifiedName = "Ludora.Core::LuScene";
    using ManagedList = std::vector<std::shared_ptr<ISceneManagable>>;

    LuScene();
    ~LuScene() override;

    virtual void PreInitAsync();
    void Init() override;
    void Draw() override;
    void Start() override;
    void Update() override;
    void AfterUpdate() override;
    void Pause() override;
    void Resume() override;
    void Restart() override;
    virtual void PreEndAsync();
    void End() override;
    virtual void NativeApplication_OnDESACTIVATE();
    virtual void NativeApplication_OnACTIVATE();

    std::string_view QualifiedTypeName() const override { return kQualifiedName; }
    std::string nameScene() const { return std::string(QualifiedTypeName()); }

    bool activeTrace = true;
    unsigned luSceneState() const { return state_; }
    bool useAfterUpdateFunction() const { return useAfterUpdate_; }
    void setUseAfterUpdateFunction(bool on) { useAfterUpdate_ = on; }
    const std::shared_ptr<LuCamera>& camera() const { return camera_; }
    void setCamera(std::shared_ptr<LuCamera> camera) { camera_ = std::move(camera); }
    // The separate source on which the scene raises its finished steps for the backstage.
    runtime::EventDispatcher& objEventDispatcherForBackstage() { return backstageEvents_; }
    display::Juggler& defaultJuggler() { return *juggler_; }
    const std::shared_ptr<display::Juggler>& defaultJugglerPtr() const { return juggler_; }
    skeleton::WorldClock& defaultWorldClock() { return *worldClock_; }
    // The GPU stage's background colour, whoever set it (0 while there is no stage); setting it
    // recolours the stage at once and nothing restores it when the scene ends.
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);

    // The managed objects in insertion order; null once the scene has ended. Entities add
    // themselves directly, so it is public.
    std::shared_ptr<ManagedList> iSceneManagableObjects;

protected:
    void Trace(std::string_view text);

private:
    enum class Pass { Draw, Start, Update, AfterUpdate, Pause, Resume };
    void Walk(Pass pass);

    unsigned state_ = 0;
    bool useAfterUpdate_ = true;
    std::shared_ptr<LuCamera> camera_;
    runtime::EventDispatcher backstageEvents_;
    std::shared_ptr<display::Juggler> juggler_;
    std::shared_ptr<skeleton::WorldClock> worldClock_;
};

}  // namespace Ludora
