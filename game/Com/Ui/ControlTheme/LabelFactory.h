#pragma once
// Text labels by style name (the values of LabelStyleType): a new white field reading "unk" in the
// style's box, font, size, weight, alignment and shrink-to-fit. The caller sets the text and
// places it.
#include <memory>
#include <string_view>

#include "platform/display/TextField.h"

namespace Vx {

class LabelFactory {
  public:
    LabelFactory() = delete;

    // A new label of that style, or null for a name that is no style.
    static std::shared_ptr<display::TextField> createLabel(std::string_view style);
};

}  // namespace Vx
