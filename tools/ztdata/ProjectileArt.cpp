#include "ProjectileArt.h"

#include <cmath>

#include "Effects.h"
#include "Rng.h"

namespace {

using Frames = std::vector<RgbaImage>;

// Frames of a `size` square picture, each drawn by `draw` from its
// progress through the sequence (the first frame's is 1 / count).
Frames Sequence(int count, int size, const std::function<void(RgbaImage&, Point centre, float progress, int frame)>& draw) {
    Frames frames;
    for (int frame = 0; frame < count; ++frame) {
        RgbaImage picture = NewPicture(size, size);
        const float half = static_cast<float>(size) / 2;
        draw(picture, {half, half}, static_cast<float>(frame + 1) / static_cast<float>(count), frame);
        frames.push_back(picture);
    }
    return frames;
}

// The faint arc a blade leaves in the air.
Frames Blow() {
    return Sequence(2, 16, [](RgbaImage& picture, Point centre, float progress, int) {
        Arc(picture, centre.x + 2, centre.y + 3, 6, -1.9f + progress, 0.2f + progress, 1.5f, Shade({0.8f, 0.82f, 0.86f}, 0.75f - 0.2f * progress));
    });
}

// A bolt flying away, seen from behind: its shaft foreshortened toward
// its iron head, its three pale vanes turning as it spins.
Frames Bolt(int size) {
    return Sequence(2, size, [size](RgbaImage& picture, Point centre, float, int frame) {
        const float scale = static_cast<float>(size) / 12;
        const Point tail{centre.x - 1.5f * scale, centre.y + 1.5f * scale}, head{centre.x + 2 * scale, centre.y - 2 * scale};
        Line(picture, tail.x, tail.y, head.x, head.y, 1.5f * scale, hue::Ashwood);
        Ellipse(picture, head.x, head.y, 1.1f * scale, 1.1f * scale, Shade(hue::Iron, 1.5f));
        for (int k = 0; k < 3; ++k) {
            const float angle = 2.0944f * static_cast<float>(k) + 1.0472f * static_cast<float>(frame);
            Line(picture, tail.x, tail.y, tail.x + 3 * scale * std::sin(angle), tail.y - 3 * scale * std::cos(angle), scale,
                 {0.80f, 0.74f, 0.62f});
        }
    });
}

// A cluster of lead balls with the streaks they draw through the air.
Frames Shot() {
    return Sequence(2, 16, [](RgbaImage& picture, Point centre, float, int frame) {
        Rng rng(910 + static_cast<uint64_t>(frame));
        for (int k = 0; k < 6; ++k) {
            const float x = centre.x + rng.range(-4.5f, 4.5f), y = centre.y + rng.range(-4.5f, 4.5f);
            Line(picture, x, y, x + 2.5f, y + 2.5f, 1, {0.62f, 0.60f, 0.56f});
            Ball(picture, x, y, 1.6f, 1.6f, {0.45f, 0.45f, 0.48f});
        }
    });
}

// A ball of flame whose tongues turn from frame to frame.
Frames FlameBall(int size, const FireColours& colours, int tongues, uint64_t seed) {
    return Sequence(3, size, [=](RgbaImage& picture, Point centre, float, int frame) {
        Flare(picture, centre, static_cast<float>(size) * 0.47f, tongues, 0.7f * static_cast<float>(frame), colours, seed);
    });
}

// The gargoyle's spit: a lumpy gob of flame trailing burning drops.
Frames Spit() {
    return Sequence(3, 16, [](RgbaImage& picture, Point centre, float, int frame) {
        Rng rng(930 + static_cast<uint64_t>(frame));
        for (int k = 0; k < 3; ++k) Ball(picture, centre.x + rng.range(-5, -2), centre.y + rng.range(2, 5), 1.5f, 1.5f, fire::Red.middle);
        Flare(picture, {centre.x + 1, centre.y - 1}, 6.5f, 5, 1.1f * static_cast<float>(frame), fire::Red, 931);
    });
}

// A fiery burst: the flare swells and dies as sparks fly out and darken.
Frames Burst(int count, int size, const FireColours& colours, uint64_t seed) {
    return Sequence(count, size, [=](RgbaImage& picture, Point centre, float progress, int) {
        const float reach = static_cast<float>(size) / 2;
        DrawSpray(picture, centre, {14, reach, 0.35f, 1.5f, colours.middle}, progress, seed);
        const FireColours dying{Shade(colours.outer, 0.7f), colours.outer, colours.middle};
        Flare(picture, centre, reach * 0.9f * std::sin(3.1416f * std::min(progress * 1.2f, 0.95f)), 8, progress, progress > 0.6f ? dying : colours,
              seed + 1);
    });
}

// The spit splashing on stone: gobs of burning pitch flung aside and
// down round a flare that dies.
Frames SpitHit() {
    return Sequence(4, 32, [](RgbaImage& picture, Point centre, float progress, int) {
        DrawSpray(picture, centre, {10, 14, 0.3f, 2.5f, fire::Red.middle, 1.2f, 5.1f}, progress, 980);
        Flare(picture, centre, 3 + 11 * (1 - progress), 6, progress, fire::Red, 981);
    });
}

// Splinters and dust where a bolt struck.
Frames BoltHit() {
    return Sequence(4, 24, [](RgbaImage& picture, Point centre, float progress, int) {
        Smoke(picture, centre, 5 + 9 * progress, 7 - static_cast<int>(5 * progress), 0.42f - 0.1f * progress, 940);
        DrawSpray(picture, centre, {9, 11, 0.45f, 1.5f, {0.66f, 0.50f, 0.30f}}, progress, 941);
    });
}

// A puff of dust and the sparks of lead on stone.
Frames ShotHit() {
    return Sequence(4, 24, [](RgbaImage& picture, Point centre, float progress, int) {
        Smoke(picture, centre, 6 + 10 * progress, 8 - static_cast<int>(6 * progress), 0.5f - 0.12f * progress, 950);
        Spray sparks{10, 12, 0.5f, 1, hue::Amber};
        sparks.hotHeads = true;
        DrawSpray(picture, centre, sparks, progress, 951);
    });
}

// A dark red spray from a wound.
Frames Blood() {
    return Sequence(4, 24, [](RgbaImage& picture, Point centre, float progress, int) {
        if (progress < 0.6f) Ball(picture, centre.x, centre.y, 4 - 3 * progress, 4 - 3 * progress, hue::Blood);
        DrawSpray(picture, {centre.x, centre.y - 2}, {12, 12, 0.3f, 2, Shade(hue::Blood, 0.9f), -1.6f, 1.6f}, progress, 960);
        DrawSpray(picture, centre, {6, 9, 0.5f, 1.5f, Shade(hue::Blood, 0.7f)}, progress, 961);
    });
}

// Sparks of a blade on stone: already flying apart in the first frame.
Frames Sparks() {
    return Sequence(3, 16, [](RgbaImage& picture, Point centre, float progress, int) {
        Spray sparks{7, 8, 0.6f, 1, hue::Amber};
        sparks.hotHeads = true;
        DrawSpray(picture, centre, sparks, 0.4f + 0.6f * progress, 970);
    });
}

}  // namespace

void AddProjectiles(DataSet& data) {
    const auto add = [&data](const std::string& name, const Frames& frames, int delay) {
        data.sequence(name, frames, delay, Sizing::HalvedForQuality1);
    };
    add("BLOW", Blow(), 60);
    add("BOLT_FLY", Bolt(12), 60);
    add("BOLT_HIT", BoltHit(), 70);
    add("SHOT_FLY", Shot(), 60);
    add("SHOT_HIT", ShotHit(), 70);
    add("QUARREL_FLY", Bolt(8), 60);
    add("EMBER_FLY", FlameBall(16, fire::Blue, 5, 920), 80);
    add("EMBER_HIT", Burst(5, 32, fire::Blue, 921), 70);
    add("FIREBOLT_FLY", FlameBall(16, fire::Orange, 6, 922), 80);
    add("FIREBOLT_HIT", Burst(4, 32, fire::Orange, 923), 80);
    add("SPIT_FLY", Spit(), 80);
    add("SPIT_HIT", SpitHit(), 80);
    add("BLOOD_HIT", Blood(), 80);
    add("SPARKS", Sparks(), 60);
}
