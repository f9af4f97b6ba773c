// Well-formed UTF-8, the only text an AMF 3 stream may hold.
#pragma once

#include <string_view>

namespace amf {

// False for overlong forms, surrogates, code points past U+10FFFF, stray or missing continuation
// bytes: text that other readers refuse or read differently.
bool IsUtf8(std::string_view text);

}  // namespace amf
