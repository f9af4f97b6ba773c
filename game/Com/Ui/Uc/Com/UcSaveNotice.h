#pragma once
// Tells the player that the progress is not being kept. Every save of the profile reports here
// (Bll::SavPlayerdata_Local); the first failure of a run of failures shows a short notice on the
// stage, above whatever scene is current, which lets every touch through and goes by itself. A
// save that succeeds ends the run, so the next failure is told again.
#include <string>
#include <string_view>

namespace display {
class DisplayObject;
}

namespace Vx {

class UcSaveNotice {
  public:
    UcSaveNotice() = delete;

    static constexpr std::string_view kTitle = "Progress could not be saved";
    static constexpr double kShownSeconds = 6;  // from the start of its arrival to its end

    static void SaveSucceeded();
    // `message`: the error's text, which names the reason.
    static void SaveFailed(std::string_view message);

    // The notice on the stage now; null when none is shown.
    static display::DisplayObject* shown();
    // The reason as the player reads it: the message without the framework's "... error : " prefixes.
    static std::string PlayerReason(std::string_view message);
};

}  // namespace Vx
