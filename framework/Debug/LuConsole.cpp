/*
 * Forwards the static settings to the current console through a weak pointer, so that the facade
 * never keeps a console alive. CreateConsole replaces the console and hands it to the backstage;
 * from then on a write goes through withConsole, and a read locks the pointer and falls back to
 * null. Once the console is destroyed, the same calls quietly do nothing, apart from Trace, which
 * still writes its trace line.
 */
#include "framework/Debug/LuConsole.h"

#include "framework/Debug/DebugConsole.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Helper/HlpGpu.h"

namespace Ludora {
namespace {
unsigned gRequested = 0;
unsigned gMode = 0;
// The backstage owns the console: it goes with the display engine.
std::weak_ptr<DebugConsole> gConsole;

template <class F>
void withConsole(F&& f) {
    // The lock holds a strong reference while f runs, so the console survives the call even if f
    // takes it off the backstage.
    if (auto console = gConsole.lock()) f(*console);
}
}  // namespace

void LuConsole::CreateConsole(unsigned enumDebugMode) {
    // Recorded before the bit test, so RequestedMode reports the request even when no console
    // results from it.
    gRequested = enumDebugMode;
    if (!(enumDebugMode & EnumDebugMode::LUDORA)) return;
    // The previous console leaves its parent before the new one is made, so two don't stack on the
    // backstage.
    if (auto old = gConsole.lock()) old->removeFromParent(true);
    gMode = enumDebugMode;
    auto console = std::make_shared<DebugConsole>(enumDebugMode);
    gConsole = console;
    // Until addChild, the local pointer is the sole owner. With no backstage the new console dies
    // at the end of this function and gConsole expires with it.
    if (display::Sprite* backstage = HlpGpu::getInstanceOfGpuRootClass()) backstage->addChild(console);
}

unsigned LuConsole::RequestedMode() {
    return gRequested;
}
unsigned LuConsole::enumDebugMode() {
    // gMode keeps its value after the console is gone, hence the check for expiry.
    return gConsole.expired() ? 0 : gMode;
}
DebugConsole* LuConsole::debugConsole() {
    // The temporary lock ends with this statement, so the raw pointer is good only while the
    // backstage holds the console; fetch it anew rather than storing it.
    return gConsole.lock().get();
}

void LuConsole::Trace(std::string_view text) {
    withConsole([text](DebugConsole& c) { c.WriteLine(text); });
    LuTrace::Trace("[Ludora] " + std::string(text));
}

void LuConsole::Clear() {
    withConsole([](DebugConsole& c) { c.Clear(); });
}

LuScene* LuConsole::getSceneDebuged() {
    auto console = gConsole.lock();
    return console ? console->sceneDebuged() : nullptr;
}

void LuConsole::setSceneDebuged(LuScene* scene) {
    withConsole([scene](DebugConsole& c) { c.setSceneDebuged(scene); });
}

display::Tweenable* LuConsole::getObjectAttachedToJoystick() {
    auto console = gConsole.lock();
    return console ? console->ObjectAttachedToJoystick() : nullptr;
}

void LuConsole::setObjectAttachedToJoystick(display::Tweenable* object) {
    withConsole([object](DebugConsole& c) { c.setObjectAttachedToJoystick(object); });
}

physics::Space* LuConsole::getPhysicSpace() {
    auto console = gConsole.lock();
    return console ? console->physicSpace() : nullptr;
}

void LuConsole::setPhysicSpace(physics::Space* space) {
    withConsole([space](DebugConsole& c) { c.setPhysicSpace(space); });
}

void LuConsole::setFunction01(Hook hook) {
    // The hook is captured by reference and moved, which is sound because withConsole runs the
    // lambda before returning. The other hook and scene setters work the same way.
    withConsole([&hook](DebugConsole& c) { c.function01 = std::move(hook); });
}
void LuConsole::setFunction02(Hook hook) {
    withConsole([&hook](DebugConsole& c) { c.function02 = std::move(hook); });
}
void LuConsole::setFunction03(Hook hook) {
    withConsole([&hook](DebugConsole& c) { c.function03 = std::move(hook); });
}
void LuConsole::setFunctionBack(Hook hook) {
    withConsole([&hook](DebugConsole& c) { c.functionBack = std::move(hook); });
}
void LuConsole::setSceneBack(std::shared_ptr<LuScene> scene) {
    withConsole([&scene](DebugConsole& c) { c.sceneBack = std::move(scene); });
}
void LuConsole::setSceneBackClazz(SceneFactory factory) {
    withConsole([&factory](DebugConsole& c) { c.sceneBackClazz = std::move(factory); });
}

}  // namespace Ludora
