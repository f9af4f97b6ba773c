#pragma once

namespace physics {

// A point or a direction in game units; y grows downwards, as on the screen.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// An axis-aligned rectangle in game units: its top-left corner and its size.
struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

}  // namespace physics
