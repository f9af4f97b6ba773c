#include "framework/Extension/FxGraphics/LuFlashInScreen.h"

#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "platform/display/Tween.h"

namespace Ludora {
namespace {
constexpr double kStepSeconds = 0.1;
constexpr double kPeakAlpha = 0.9;
}  // namespace

LuFlashInScreen::LuFlashInScreen(LuScene* scene, std::uint32_t color)
    : LuSprite(scene),
      quad_(std::make_shared<display::Quad>(LuLudora::gameWidth(), LuLudora::gameHeight(), color)) {
    scene->addChild(quad_);
    quad_->setVisible(false);
}

void LuFlashInScreen::Appears() {
    parentLuScene()->addChild(quad_);  // on top of the scene's children
    quad_->setVisible(true);
    quad_->setAlpha(0);
    auto rise = std::make_shared<display::Tween>(quad_.get(), kStepSeconds, "linear");
    rise->fadeTo(kPeakAlpha);
    // The fall goes on the same clock; the scene owns that clock, so it outlives the call, while
    // this object may be gone by then.
    rise->onComplete = [scene = parentLuScene(), quad = quad_.get()] {
        auto fall = std::make_shared<display::Tween>(quad, kStepSeconds, "linear");
        fall->fadeTo(0);
        fall->onComplete = [quad] { quad->setVisible(false); };
        scene->addLuChild(fall);
    };
    addLuChild(rise);
}

}  // namespace Ludora
