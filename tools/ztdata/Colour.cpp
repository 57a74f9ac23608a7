/*
 * Component-wise arithmetic on Rgb. Only Clamped limits the results, so Shade and Add can exceed
 * 1.
 */
#include "Colour.h"

#include <algorithm>

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Shade(Rgb c, float factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

Rgb Add(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

// The weights sum to 1, so an equal grey gives back its own component.
float Luminance(Rgb c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Rgb Clamped(Rgb c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}
