/*
 * Derives game sizes, viewports and ratios from the stage's full-screen size by arithmetic alone,
 * keeping no state. Most of it compares the shorter side with the longer, so turning the screen
 * changes nothing; only the viewport uses width and height as they stand.
 */
#include "framework/Helper/HlpScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Ludora {
namespace {
double shorterSide(const runtime::NativeStage& s) { return std::min(s.fullScreenWidth(), s.fullScreenHeight()); }
double longerSide(const runtime::NativeStage& s) { return std::max(s.fullScreenWidth(), s.fullScreenHeight()); }
double evenFloor(double v) {
    auto n = static_cast<std::int64_t>(std::floor(v));
    // An odd result goes down to the next even number: 573.75 becomes 573, then 572.
    return static_cast<double>(n % 2 != 0 ? n - 1 : n);
}
}  // namespace

display::Rectangle HlpScreen::AdaptGameSizeToRatio(double gameWidth, double gameHeight, bool adaptByTheWidth,
                                                   const runtime::NativeStage& stage) {
    const double ratio = longerSide(stage) > 0 ? shorterSide(stage) / longerSide(stage) : 0;
    // The flag means that the width is the side computed. On a 1080 by 1920 screen the ratio is
    // 0.5625, so height 1020 gives width 572.
    if (adaptByTheWidth) return {0, 0, evenFloor(gameHeight * ratio), gameHeight};
    return {0, 0, gameWidth, evenFloor(gameWidth * ratio)};
}

display::Rectangle HlpScreen::GetViewPortFitedAndCenteredScreen(const runtime::NativeStage& stage, int gameWidth,
                                                                int gameHeight) {
    const std::int32_t sw = stage.fullScreenWidth(), sh = stage.fullScreenHeight();
    const double aspect = gameWidth != 0 ? static_cast<double>(gameHeight) / gameWidth : 0;
    // The screen is wider than the game's shape, so the full height is used and the spare width is
    // split. A 640 by 1136 game on 1000 by 1500 has aspect 1.775, width 845 and x 77. A zero game
    // width makes the aspect 0 and takes the other path, which avoids dividing by it.
    if (sw != 0 && static_cast<double>(sh) / sw < aspect) {
        const double width = std::trunc(sh / aspect);
        return {std::trunc((sw - width) / 2), 0, width, static_cast<double>(sh)};
    }
    const double height = std::trunc(sw * aspect);
    return {0, std::trunc((sh - height) / 2), static_cast<double>(sw), height};
}

std::string HlpScreen::GetTheTextureDensityNeeded(const runtime::NativeStage& stage) {
    return shorterSide(stage) < 1000 ? "x1" : "x2";
}

double HlpScreen::GetTheScreenRatio(const runtime::NativeStage& stage) {
    const double l = longerSide(stage);
    if (l <= 0) return 0;
    // Rounds to three decimals, halves upward: 0.5625 becomes 0.563.
    return std::floor(shorterSide(stage) / l * 1000 + 0.5) / 1000;
}

display::Rectangle HlpScreen::FitNoBorder(double w, double h, const display::Rectangle& into) {
    if (w <= 0 || h <= 0) return {into.x, into.y, 0, 0};
    // The larger factor covers the area; the smaller would leave bars. A 100 by 50 source into 200
    // by 200 takes 4, giving 400 by 200 with x 100 left of the area.
    const double f = std::max(into.width / w, into.height / h);
    return {into.x + (into.width - w * f) / 2, into.y + (into.height - h * f) / 2, w * f, h * f};
}

}  // namespace Ludora
