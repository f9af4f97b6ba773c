#pragma once
// The texts of the console's information panels.
#include <string>

namespace physics {
class Space;
}

namespace Ludora {

class AnalyserFrameRate;
class LuScene;

namespace DebugConsoleInfo {
// A number as decimal text, as short as it reads back the same ("0.02", "60").
std::string number(double value);
// Frame rates and, with a registered scene, the game size, texture density, anti-aliasing, the
// scene's name and the physics space's body counts.
std::string frameRateText(const AnalyserFrameRate& analyser, const LuScene* scene,
                          const physics::Space* space);
// The runtime's capabilities and the native stage's sizes.
std::string deviceText();
// The application's, the runtime's and the framework's versions.
std::string versionText();
}  // namespace DebugConsoleInfo

}  // namespace Ludora
