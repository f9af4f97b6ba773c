// Whole-sound processing after the layers are mixed: echo, reverb, DC removal, the look-ahead
// limiter, edge fades and the loop's circular helpers.
#pragma once

#include <functional>

#include "measure.h"
#include "recipe.h"

namespace sfx {

void applyEcho(Audio& a, const Echo& echo);
void applyReverb(Audio& a, const Reverb& reverb);
void removeDc(Audio& a);
// Keeps every peak under `ceiling` by lowering the gain smoothly just before it (2 ms ahead) and
// letting it recover over 60 ms, so transients are not clipped into clicks.
void limitPeaks(Audio& a, double ceiling);
void scale(Audio& a, double gain);
// Raised-cosine fades; the first and last samples become exactly zero.
void fadeEdges(Audio& a, double fadeIn, double fadeOut);

// Runs `process` as if the sound repeated forever: on two turns back to back, keeping the second,
// so tails that run past the end come back in at the start.
void processCircular(Audio& a, const std::function<void(Audio&)>& process);
// Turns the loop so that it starts where every channel is nearest to silence: playing it then
// starts without a click (the seam itself is continuous wherever it falls).
void rotateToQuietPoint(Audio& a);

}  // namespace sfx
