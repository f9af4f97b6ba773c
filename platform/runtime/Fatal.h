#pragma once
// An error the program cannot go on after (its own content is missing or damaged): said to the
// player in a message box when there is a window, written to standard error, and the application
// asked to exit at the end of the frame, with exit status 1.
#include <string_view>

namespace runtime {

void reportFatal(std::string_view message);

}  // namespace runtime
