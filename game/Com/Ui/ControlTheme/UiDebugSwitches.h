#pragma once
// The interface's two debug switches, off in every build: text fields outline their box, and
// ImageQuadCentered shows its box. The global configuration exposes them under these names.

namespace Vx {

struct UiDebugSwitches {
    static inline bool DEBUG_DISPLAY_TEXTBOX_BORDER = false;
    static inline bool DEBUG_DISPLAY_IMAGE_QUADCENTERED = false;
};

}  // namespace Vx
