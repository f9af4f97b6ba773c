#pragma once
// Reads the pixel size from the header of a PNG or JPEG file without decoding it, so that a small
// download cannot unpack into a huge picture.
#include <cstdint>
#include <optional>
#include <span>

namespace Vx {

struct PictureSize {
    std::uint32_t width = 0, height = 0;
};

// The size when the bytes start as a PNG or a baseline/progressive JPEG; none otherwise.
std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes);

}  // namespace Vx
