#pragma once
// Easing curves by name, mapping a ratio in [0, 1] to progress ("linear", "easeIn", "easeOutBack", ...).
#include <string_view>

namespace display {

using TransitionFn = double (*)(double ratio);

class Transitions {
public:
    // The curve of that name; unknown names give null.
    static TransitionFn find(std::string_view name);
    // The curve of that name, or linear when the name is unknown.
    static TransitionFn get(std::string_view name);
};

}  // namespace display
