/*
 * Builds the console panels' texts as plain strings, reading live state at the call and keeping
 * none of its own. The frame rate report grows in stages: the rates come first, the scene section
 * needs a scene, and the physics section needs both a scene and a space. The device and version
 * texts both draw on the same runtime info from LuDevice.
 */
#include "framework/Debug/DebugConsoleInfo.h"

#include <charconv>

#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/AnalyserFrameRate.h"
#include "framework/LuTools/LuDevice.h"
#include "framework/LuTools/LuMath.h"
#include "platform/physics/Space.h"

namespace Ludora::DebugConsoleInfo {
// Without a format argument, to_chars writes the shortest digits that read back to the same
// double, independent of the locale. The longest such text has 24 characters, as in
// "-2.2250738585072014e-308", so 32 bytes suffice and the error code needs no check. No
// terminating zero is written, so the string is built from the end pointer.
std::string number(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string frameRateText(const AnalyserFrameRate& analyser, const LuScene* scene,
                          const physics::Space* space) {
    // The average is 0 or less when there is nothing to invert; the guard below then shows 0
    // instead of dividing by zero.
    const double fps = analyser.fpsComputedAverage();
    // The frame time the measured rate implies, beside the measured one.
    const double dtComputed = fps > 0 ? LuMath::Round(1 / fps, 3) : 0;
    std::string out = "---- FPS Average 1sec ----\nFps: " + std::to_string(LuLudora::fps()) +
                      "\nFpsCpt: " + number(fps) + "\nDt: " + number(analyser.deltaTimeAverage()) +
                      "\nDtCpt: " + number(dtComputed);
    // A null scene ends the report here, even when a space was passed.
    if (!scene) return out;
    out += "\n\n---- Scene Info ----\n LuLudora.gameWidth: " + std::to_string(LuLudora::gameWidth()) +
           "\n LuLudora.gameHeight: " + std::to_string(LuLudora::gameHeight()) +
           "\n textureResolution: " + LuLudora::textureResolution() +
           "\n Antialiasing: " + std::to_string(LuLudora::gpu() ? LuLudora::gpu()->antiAliasing : 0) +
           "\n sceneClassName: " + scene->nameScene();
    if (!space) return out;
    // Bodies with at least one shape are counted and the rest derived by subtraction: 5 bodies of
    // which 3 have shapes print 5, 3 and 2.
    std::size_t withShapes = 0;
    for (const physics::Body* body : space->bodies())
        if (!body->shapes().empty()) ++withShapes;
    out += "\n physicSpace: Chipmunk2D\n nbBoby: " + std::to_string(space->bodyCount()) +
           "\n nbBodyWithShapes: " + std::to_string(withShapes) +
           "\n nbBodyWithoutShapes: " + std::to_string(space->bodyCount() - withShapes);
    return out;
}

std::string deviceText() {
    std::string out = "---- Capabilities ----" + LuDevice::getCapabilitiesInfo() + "\n" +
                      LuDevice::getRuntimeInfo() + "\n---- Capabilities ----";
    // Without a native stage the text stops after the capabilities.
    if (const runtime::NativeStage* stage = LuLudora::flashStage()) {
        // The native stage draws unscaled from the top left: its sizes are the surface's.
        const std::string w = std::to_string(stage->fullScreenWidth()),
                          h = std::to_string(stage->fullScreenHeight());
        out += "\nflashStage.width: " + w + "\nflashStage.height: " + h + "\nflashStage.stageWidth: " + w +
               "\nflashStage.stageHeight: " + h + "\nflashStage.fullScreenWidth: " + w +
               "\nflashStage.fullScreenHeight: " + h + "\nflashStage.fullScreenSourceRect: null";
    }
    return out;
}

std::string versionText() {
    std::string out = "---- Version ----\n---- App ----\nAppVersion: " + LuApp::getAppVersion() +
                      "\n---- SDL ----\n" + LuDevice::getRuntimeInfo() + "\n---- Game core framework ----";
    // The line break goes before each line, so the text ends without one.
    for (const std::string& line : LuLudora::versionfullDescription()) out += "\n" + line;
    return out;
}

}  // namespace Ludora::DebugConsoleInfo
