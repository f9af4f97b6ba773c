#pragma once
// Breaks text into lines that fit a width, at spaces and at line breaks, measuring with the font's
// own metrics. Words longer than the width are split.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace display {

struct TextLine {
    std::string text;
    double width = 0;
};

using MeasureFn = std::function<double(std::string_view)>;

std::vector<TextLine> breakLines(std::string_view text, double maxWidth, bool wordWrap, const MeasureFn& measure);

// Next code point of UTF-8 text, advancing `i`; malformed bytes come out as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

}  // namespace display
