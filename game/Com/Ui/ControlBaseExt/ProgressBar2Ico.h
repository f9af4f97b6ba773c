#pragma once
// A row of icons, 10 apart from the left and centred on the row's height, of which the first
// `value` show the active picture and the rest the inactive one. Takes no touches.
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace Vx {

class ProgressBar2Ico : public display::DisplayObjectContainer {
  public:
    // Makes `maxValue` icons showing the active picture in a row of width × height.
    ProgressBar2Ico(display::TexturePtr activeTexture, display::TexturePtr inactiveTexture, double width,
                    double height, int maxValue);

    // Counts beyond the icons made count as all of them; below 0 as none.
    void setValue(int value);
    // Shows only the first `value` icons.
    void setMaxValue(int value);
    const std::vector<std::shared_ptr<display::Image>>& icons() const { return icons_; }

  private:
    std::size_t count(int value) const;

    display::TexturePtr active_, inactive_;
    std::shared_ptr<ui::LayoutGroup> row_;
    std::vector<std::shared_ptr<display::Image>> icons_;
};

}  // namespace Vx
