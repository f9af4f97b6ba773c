// Turns a recipe into the finished sound: voices of every layer mixed, effects, loudness brought
// to the class's target under the peak ceiling, and either click-free edges or a seamless loop.
#pragma once

#include "measure.h"
#include "recipe.h"

namespace sfx {

Audio render(const Recipe& recipe);

// For a loop of `turnSeconds`: the layer with every periodic part (pitch, partials, FM, LFOs)
// moved to the nearest whole number of cycles per turn, so that the turn ends in phase.
Layer snapToTurn(Layer layer, double turnSeconds);

}  // namespace sfx
