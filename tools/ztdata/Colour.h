/*
 * Declares the art's floating-point Rgb colour with its helpers, and the named hue constants that
 * the drawing code passes to them. Every constant stays within 0..1, but the helpers can leave
 * that range until Clamped is applied.
 */
#pragma once
// Colours of the art as floating-point RGB (0..1), and the game's colour
// family: cold blue-grey stone, warm torch amber, moss, rust and bone.

struct Rgb {
    // A default-constructed Rgb is black.
    float r = 0, g = 0, b = 0;
};

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside 0..1 extrapolate past the
// ends.
Rgb Mix(Rgb a, Rgb b, float t);
// Factors above 1 brighten and can push components past 1. For example, Brass at 1.4 gives a red
// of 1.008.
Rgb Shade(Rgb c, float factor);
Rgb Add(Rgb a, Rgb b);
float Luminance(Rgb c);
// Components clamped into 0..1.
Rgb Clamped(Rgb c);

namespace hue {
constexpr Rgb Stone{0.42f, 0.44f, 0.50f};
constexpr Rgb DarkStone{0.22f, 0.23f, 0.28f};
constexpr Rgb Mortar{0.13f, 0.13f, 0.15f};
constexpr Rgb Brick{0.46f, 0.20f, 0.15f};
constexpr Rgb Moss{0.24f, 0.36f, 0.16f};
constexpr Rgb Wood{0.40f, 0.26f, 0.14f};
constexpr Rgb Walnut{0.37f, 0.22f, 0.12f};
constexpr Rgb Ashwood{0.62f, 0.48f, 0.30f};
constexpr Rgb Leather{0.32f, 0.21f, 0.12f};
constexpr Rgb DarkWood{0.22f, 0.13f, 0.07f};
constexpr Rgb Iron{0.33f, 0.34f, 0.36f};
constexpr Rgb Steel{0.51f, 0.53f, 0.57f};
constexpr Rgb Brass{0.72f, 0.55f, 0.22f};
constexpr Rgb Rust{0.45f, 0.24f, 0.10f};
constexpr Rgb Bone{0.82f, 0.77f, 0.62f};
constexpr Rgb Gold{0.95f, 0.72f, 0.25f};
constexpr Rgb Amber{1.00f, 0.62f, 0.18f};
constexpr Rgb Flame{1.00f, 0.85f, 0.45f};
constexpr Rgb Blood{0.62f, 0.05f, 0.06f};
constexpr Rgb Fletching{0.70f, 0.16f, 0.12f};
constexpr Rgb Water{0.10f, 0.28f, 0.40f};
constexpr Rgb Slime{0.30f, 0.55f, 0.08f};
constexpr Rgb Arcane{0.45f, 0.55f, 1.00f};
constexpr Rgb IceBlue{0.55f, 0.70f, 1.00f};
constexpr Rgb KeyYellow{0.98f, 0.82f, 0.20f};
constexpr Rgb KeyBlue{0.25f, 0.45f, 0.98f};
constexpr Rgb KeyGreen{0.25f, 0.85f, 0.30f};
constexpr Rgb Parchment{0.93f, 0.86f, 0.68f};
constexpr Rgb Black{0, 0, 0};
}  // namespace hue
