/*
 * Draws an untextured rectangle from the local origin with a colour for each corner, and lets
 * tweens read and set its colour as one number under the name "color", passing other names on to
 * DisplayObject.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace display {

Quad::Quad(double width, double height, std::uint32_t rgb) : w_(width), h_(height) { setColor(rgb); }

void Quad::setSize(double width, double height) {
    w_ = width;
    h_ = height;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, w_, h_});
}

void Quad::render(Painter& painter) { painter.drawQuad({0, 0, w_, h_}, colors_.data(), 1.0, nullptr); }

bool Quad::getTweenProperty(std::string_view name, double& out) const {
    if (name == "color") {
        out = color();
        return true;
    }
    return DisplayObject::getTweenProperty(name, out);
}

bool Quad::setTweenProperty(std::string_view name, double value) {
    if (name == "color") {
        // The cast drops any fraction; the value must be one that fits 32 unsigned bits.
        setColor(static_cast<std::uint32_t>(value));
        return true;
    }
    return DisplayObject::setTweenProperty(name, value);
}

}  // namespace display
