/*
 * Shows the frame rate and the latest draw count on a small dark panel, with seven-segment digits
 * made of plain quads, so it needs no font. The update is meant to run once per frame and averages
 * the rate over windows of at least half a second.
 */
#include "platform/display/StatsOverlay.h"

#include <string>

#include "platform/display/Painter.h"

namespace display {
namespace {
constexpr double kDigitW = 6, kDigitH = 10, kStroke = 1.5;
// Segments a b c d e f g, one bit each, for 0-9.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
}  // namespace

void StatsOverlay::update(double passedSeconds, int drawCalls) {
    windowTime_ += passedSeconds;
    ++windowFrames_;
    drawCalls_ = drawCalls;
    // The rate changes only when a window closes: 30 frames adding up to 0.5 s give 60. The draw
    // count changes with every call.
    if (windowTime_ >= 0.5) {
        fps_ = windowFrames_ / windowTime_;
        windowTime_ = 0;
        windowFrames_ = 0;
    }
}

Rectangle StatsOverlay::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, 40, 30});
}

void StatsOverlay::drawNumber(Painter& painter, int value, double x, double y) {
    const std::uint32_t white[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    // Negative values become 0, because a minus sign would index outside the digit table.
    std::string text = std::to_string(value < 0 ? 0 : value);
    for (char ch : text) {
        unsigned s = kSegments[ch - '0'];
        const double h = kDigitH / 2;
        // The order matches the bits: 1 is 0x06, bits 1 and 2, which draws b and c.
        const Rectangle bars[7] = {
            {x, y, kDigitW, kStroke},                        // a
            {x + kDigitW - kStroke, y, kStroke, h},          // b
            {x + kDigitW - kStroke, y + h, kStroke, h},      // c
            {x, y + kDigitH - kStroke, kDigitW, kStroke},    // d
            {x, y + h, kStroke, h},                          // e
            {x, y, kStroke, h},                              // f
            {x, y + h - kStroke / 2, kDigitW, kStroke},      // g
        };
        for (int i = 0; i < 7; ++i)
            if (s & (1u << i)) painter.drawQuad(bars[i], white, 1.0, nullptr);
        // Digits advance by 8 units, so four of them starting at x = 3 end at 33, within the
        // panel's 40.
        x += kDigitW + 2;
    }
}

void StatsOverlay::render(Painter& painter) {
    const std::uint32_t dark[4] = {0x000000, 0x000000, 0x000000, 0x000000};
    painter.drawQuad({0, 0, 40, 30}, dark, 0.6, nullptr);
    // Adding 0.5 before the cast rounds to the nearest whole number: 59.6 shows as 60.
    drawNumber(painter, static_cast<int>(fps_ + 0.5), 3, 3);
    drawNumber(painter, drawCalls_, 3, 16);
}

}  // namespace display
