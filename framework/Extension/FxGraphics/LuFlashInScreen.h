#pragma once
// A brief full-screen flash of one colour on top of the scene: alpha 0 to 0.9 in 0.1 s, back to 0
// in 0.1 s, then hidden, on the scene's animation clock.
#include <cstdint>
#include <memory>

#include "framework/Core/LuSprite.h"
#include "platform/display/Quad.h"

namespace Ludora {

class LuFlashInScreen : public LuSprite {
  public:
    // Puts a hidden quad of the game's size, colour 0xRRGGBB, directly on the scene (not on this
    // object, which only runs the tweens).
    LuFlashInScreen(LuScene* scene, std::uint32_t color);

    // A call during a flash starts another flash beside the running one.
    void Appears();

    const std::shared_ptr<display::Quad>& quad() const { return quad_; }

  private:
    std::shared_ptr<display::Quad> quad_;
};

}  // namespace Ludora
