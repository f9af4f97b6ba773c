#pragma once
// Key codes as the game reads them: the classic desktop runtime codes (arrows 37–40, F1 112, letters
// 65–90, digits 48–57) plus the device keys of phones.
#include <cstdint>

namespace runtime::keys {

constexpr std::uint32_t Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr std::uint32_t Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr std::uint32_t F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119;
constexpr std::uint32_t Menu = 16777234, Back = 16777238, Search = 16777247;

// Maps an SDL key symbol (SDL_Keycode) to the code above; 0 when the key has none.
std::uint32_t fromSdl(std::int32_t sdlKeycode);

}  // namespace runtime::keys
