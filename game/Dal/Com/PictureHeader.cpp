/*
 * Reads width and height from the leading bytes of a PNG or JPEG without decoding pixels; PNG is
 * tried first, and data that fits neither gives nullopt.
 */
#include "game/Dal/Com/PictureHeader.h"

namespace Vx {
namespace {
std::uint32_t be16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] << 8 | b[at + 1]);
}
std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
    return be16(b, at) << 16 | be16(b, at + 2);
}

std::optional<PictureSize> pngSize(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature 8, chunk length 4, type 4, width 4 and height 4 bytes make 24, so the reads below
    // end at byte 23.
    if (b.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < sizeof kSignature; ++i)
        if (b[i] != kSignature[i]) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    return PictureSize{be32(b, 16), be32(b, 20)};
}

// Walks the JPEG segments up to the first start-of-frame marker.
std::optional<PictureSize> jpegSize(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::uint32_t length = be16(b, at + 2);
        // C4, C8 and CC lie inside the range but do not start a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            // JPEG stores the height before the width.
            return PictureSize{be16(b, at + 7), be16(b, at + 5)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: at 2 with length 16, the next
        // segment starts at 20.
        at += 2 + length;
    }
    return std::nullopt;
}
}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes) {
    if (auto png = pngSize(bytes)) return png;
    return jpegSize(bytes);
}

}  // namespace Vx
