#pragma once
// Screen arithmetic of start-up, over the native stage's full-screen size in pixels.
#include <string>

#include "platform/display/Geometry.h"
#include "platform/runtime/NativeStage.h"

namespace Ludora {

class HlpScreen {
public:
    // The game size for one given side, the other following the screen's shorter / longer ratio
    // (fraction dropped, made even).
    static display::Rectangle AdaptGameSizeToRatio(double gameWidth, double gameHeight, bool adaptByTheWidth,
                                                   const runtime::NativeStage& stage);
    // The largest area of the game's shape centred on the screen (whole pixels).
    static display::Rectangle GetViewPortFitedAndCenteredScreen(const runtime::NativeStage& stage, int gameWidth,
                                                                int gameHeight);
    static std::string GetTheTextureDensityNeeded(const runtime::NativeStage& stage);
    static double GetTheScreenRatio(const runtime::NativeStage& stage);

    // Fits a w × h rectangle into `into` so that it covers it, aspect kept, centred ("noBorder").
    static display::Rectangle FitNoBorder(double w, double h, const display::Rectangle& into);
};

}  // namespace Ludora
