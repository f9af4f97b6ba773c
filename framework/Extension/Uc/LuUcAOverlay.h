#pragma once
// A full-screen coloured veil built as an animated component: it starts hidden (transparent,
// invisible) and, once an Appears has ended, takes the touches aimed at whatever lies beneath.
#include <cstdint>

#include "framework/Extension/Uc/LuUcA.h"

namespace Ludora {

class LuUcAOverlay : public LuUcA {
  public:
    // Colour 0xRRGGBB; alpha of the shown look.
    LuUcAOverlay(LuScene* scene, std::uint32_t color, double alpha = 0.7);
};

}  // namespace Ludora
