/*
 * Brings the application up in three steps: the constructor sets the configuration, OnAddedToStage
 * starts the framework, and the ready event leads to the first scene. The steps must run in that
 * order, because starting the framework reads the debug level that the constructor has set.
 */
#include "game/Main.h"

#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuLogger.h"
#include "framework/Events/LudoraEvent.h"
#include "framework/Helper/HlpScreen.h"
#include "framework/LuTools/LuDevice.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalConf.h"
#include "game/Scene/_01InitScene/_00InitScene.h"

namespace Vx {

using Ludora::LuDevice;
using Ludora::LuLogger;

Main::Main(runtime::NativeStage& stage, bool production) : stage_(stage) {
    GlobalConf::isProdVersion(production);
    if (LuDevice::isAndroid()) GameBackendService::Create("GooglePlay");
}

// The ready listener captures this without a guard, so it must go if the object dies before the
// framework is ready. After that event the id is 0 and nothing is left to remove.
Main::~Main() {
    if (readyListener_) stage_.removeEventListener(Ludora::LudoraEvent::ON_LUDORA_IS_READY, readyListener_);
}

void Main::OnAddedToStage() {
    // A second call returns here, so the framework is created and the listener added only once.
    if (added_) return;
    added_ = true;
    LuLogger::LogInfo("===== Capabilities Info =====", this);
    LuLogger::LogInfo(LuDevice::getCapabilitiesInfo(), this);
    LuLogger::LogInfo("===== RunTime Info =====", this);
    LuLogger::LogInfo(LuDevice::getRuntimeInfo(), this);
    LuLogger::LogInfo("===== App Info =====", this);
    LuLogger::LogInfo(Ludora::LuApp::getAppVersion(), this);
    antiAliasing_ = static_cast<int>(LuDevice::isWindows() ? GlobalConf::ANTI_ALIASING_LEVEL_DESKTOP
                                                           : GlobalConf::ANTI_ALIASING_LEVEL_MOBILE);
    const display::Rectangle size =
        Ludora::HlpScreen::AdaptGameSizeToRatio(GlobalConf::GAME_WIDTH, GlobalConf::GAME_HEIGHT, false, stage_);
    // Registered before CreateLudora so that the ready event is caught even if it is sent during
    // that call.
    readyListener_ = stage_.addEventListener(Ludora::LudoraEvent::ON_LUDORA_IS_READY,
                                             [this](runtime::Event&) { OnLudoraIsReady(); });
    Ludora::LuLudora::CreateLudora(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                                   GlobalConf::LUDORA_SCALE_MODE, stage_, GlobalConf::SIMULATE_MULTITOUCH,
                                   GlobalConf::ENABLE_NATIVEAPPLICATION_EVENTS, static_cast<unsigned>(antiAliasing_),
                                   GlobalConf::DEBUG_MODE_LEVEL);
}

void Main::OnLudoraIsReady() {
    // Removed at once, so a further ready event cannot create a second splash scene.
    stage_.removeEventListener(Ludora::LudoraEvent::ON_LUDORA_IS_READY, readyListener_);
    readyListener_ = 0;
    if (LuDevice::isIOS()) GameBackendService::Create("GameCenter");
    Ludora::LuLudora::setScene(std::make_shared<_00InitScene>());
}

}  // namespace Vx
