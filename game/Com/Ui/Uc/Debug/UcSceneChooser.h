#pragma once
// The test-scene chooser's buttons, tiled over the whole game area: three scenes of the game (blue)
// and three service test scenes (green). The first press takes the buttons away, builds that
// scene, points the console's Back at a new chooser and makes the scene current.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/LayoutGroup.h"

namespace Vx {

class UcSceneChooser : public display::Sprite {
  public:
    static constexpr double kButtonWidth = 120;
    static constexpr double kButtonHeight = 60;

    UcSceneChooser();

    // Null once a button has been pressed.
    const std::shared_ptr<ui::LayoutGroup>& group() const { return _group; }

  private:
    std::shared_ptr<ui::LayoutGroup> _group;
};

}  // namespace Vx
