/*
 * Each helper seeds its own Rng, so the same seed redraws the same picture, and the order of its
 * rng calls fixes that picture. Angles run clockwise from up: x follows the sine and y falls with
 * the cosine.
 */
#include "Effects.h"

#include <cmath>

#include "Rng.h"

void Flare(RgbaImage& picture, Point centre, float radius, int rays, float spin, const FireColours& colours, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < rays; ++k) {
        // Tongues are spaced 2π/rays apart, each jittered by up to 0.2 radians; each is between
        // 60% and 100% of the radius long.
        const float angle = spin + 6.2832f * static_cast<float>(k) / static_cast<float>(rays) + rng.range(-0.2f, 0.2f);
        const float length = radius * rng.range(0.6f, 1.0f);
        const Point tip{centre.x + std::sin(angle) * length, centre.y - std::cos(angle) * length};
        // Each base spans 90% of the gap between neighbouring tongues, so the bases nearly meet.
        // The base sits at 45% of the radius, inside the outer disc of 50% that is drawn over it
        // later.
        const float side = 3.1416f / static_cast<float>(rays) * 0.9f, base = radius * 0.45f;
        FillPolygon(picture,
                    {{centre.x + std::sin(angle - side) * base, centre.y - std::cos(angle - side) * base}, tip,
                     {centre.x + std::sin(angle + side) * base, centre.y - std::cos(angle + side) * base}},
                    colours.outer);
        Line(picture, centre.x, centre.y, (centre.x + tip.x) / 2, (centre.y + tip.y) / 2, radius * 0.12f, colours.middle);
    }
    Ellipse(picture, centre.x, centre.y, radius * 0.5f, radius * 0.5f, colours.outer);
    Ellipse(picture, centre.x, centre.y, radius * 0.38f, radius * 0.38f, colours.middle);
    Ellipse(picture, centre.x, centre.y, radius * 0.2f, radius * 0.2f, colours.core);
}

void Smoke(RgbaImage& picture, Point centre, float spread, int puffs, float grey, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < puffs; ++k) {
        // Taking the square root of a uniform value spreads the puffs evenly over the disc's area
        // instead of bunching them at the centre; no puff centre lies farther than 0.7 × spread.
        const float angle = rng.range(0, 6.2832f), distance = spread * std::sqrt(rng.uniform()) * 0.7f;
        const float size = spread * rng.range(0.22f, 0.4f);
        Ball(picture, centre.x + std::sin(angle) * distance, centre.y - std::cos(angle) * distance, size, size * 0.9f,
             {grey, grey * 0.97f, grey * 0.93f});
    }
}

void DrawSpray(RgbaImage& picture, Point centre, const Spray& spray, float progress, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < spray.count; ++k) {
        // Each bit in its own share of the directions, so that they spread all round.
        const float share = (static_cast<float>(k) + rng.uniform()) / static_cast<float>(spray.count);
        const float angle = spray.from + (spray.to - spray.from) * share, speed = rng.range(0.35f, 1.0f);
        // For example, reach 20, speed 0.5 and progress 0.8 put the head at 8; with streak 0.25
        // the tail sits at 6, so the streak covers 6 to 8.
        const float gone = spray.reach * speed * progress;
        const Point head{centre.x + std::sin(angle) * gone, centre.y - std::cos(angle) * gone};
        const float tail = gone * (1 - spray.streak);
        const Point end{centre.x + std::sin(angle) * tail, centre.y - std::cos(angle) * tail};
        // Brightness starts at 1.15 and falls to 0.55 for the fastest bit at progress 1.
        Line(picture, end.x, end.y, head.x, head.y, spray.width, Shade(spray.colour, 1.15f - 0.6f * progress * speed));
        if (spray.hotHeads) Put(picture, static_cast<int>(head.x), static_cast<int>(head.y), Mix(spray.colour, {1, 1, 1}, 0.8f));
    }
}
