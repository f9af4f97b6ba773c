#pragma once
// The kit's version, as the application's information screen lists it.
namespace ui {
inline constexpr const char* kVersion = "1.0.0";
}
