/*
 * Turns envelope settings into a gain curve over time, fitted to the voice's length where the kind
 * depends on it.
 */
#include <algorithm>

#include "recipe.h"

namespace sfx {

double Envelope::naturalLength() const {
    switch (kind) {
        case Kind::Percussive:
            return attack + decay;
        case Kind::Points:
            return points.lastTime();
        default:
            // Hold and Adsr have no length of their own.
            return 0.0;
    }
}

Curve Envelope::resolve(double voiceLength) const {
    Curve c;
    switch (kind) {
        case Kind::Hold:
            c.add(0.0, 1.0);
            break;
        case Kind::Percussive:
            c.add(0.0, 0.0);
            c.add(attack, 1.0);
            c.add(attack + decay, 0.0);
            break;
        case Kind::Adsr: {
            // A voice shorter than attack + decay + release keeps the sustain for no time at all.
            double peak = attack, held = attack + decay;
            // With attack 0.01, decay 0.1 and release 0.2, a 1 s voice releases at 0.8; a 0.2 s
            // voice releases at 0.11 and ends at 0.31, past its nominal length.
            double releaseStart = std::max(held, voiceLength - release);
            c.add(0.0, 0.0);
            c.add(peak, 1.0);
            if (decay > 0.0) c.add(held, sustain);
            if (releaseStart > held) c.add(releaseStart, sustain);
            // The tiny offset keeps times strictly increasing when release is 0.
            c.add(releaseStart + release + 1e-9, 0.0);
            break;
        }
        case Kind::Points:
            c = points;
            break;
    }
    if (kind != Kind::Points) c.setBend(bend);
    return c;
}

}  // namespace sfx
