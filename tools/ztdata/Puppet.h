#pragma once
// A creature built of round pieces in its own space, drawn from any side:
// the monsters' eight views come from one pose each. x runs to the
// creature's right, y up from the floor, z forward (where it faces), all in
// pixels of the finished picture. Pieces are tapered capsules (a ball when
// both ends meet) and flat triangles; they hide each other by depth and are
// shaded as lit from the upper left of the picture, whatever the view.

#include <cstdint>
#include <functional>
#include <vector>

#include "Colour.h"
#include "Png.h"

struct P3 {
    float x = 0, y = 0, z = 0;
};

P3 operator+(P3 a, P3 b);
P3 operator-(P3 a, P3 b);
P3 operator*(P3 a, float k);
P3 Lerp(P3 a, P3 b, float t);
// `p` turned by `degrees` about the axis through `pivot` along x (a
// positive turn tips the top forward), y (a positive turn takes forward to
// the right) or z (a positive turn takes up to the right).
P3 PitchAbout(P3 p, P3 pivot, float degrees);
P3 YawAbout(P3 p, P3 pivot, float degrees);
P3 RollAbout(P3 p, P3 pivot, float degrees);

// A capsule from a to b (radii ra, rb), or a flat triangle a, b, c.
struct PuppetPiece {
    bool flat = false, shining = false;
    P3 a, b, c;
    float ra = 0, rb = 0;
    Rgb colour;
    float grain = 0;
};

class Puppet {
public:
    // `grain` is how strongly the surface is mottled.
    void limb(P3 a, P3 b, float radiusA, float radiusB, Rgb colour, float grain = 0.08f);
    void ball(P3 centre, float radius, Rgb colour, float grain = 0.08f) { limb(centre, centre, radius, radius, colour, grain); }
    // A flat piece, shaded by the side it turns to the light.
    void triangle(P3 a, P3 b, P3 c, Rgb colour, float grain = 0.08f);
    // A piece that shines by itself: unshaded, without an outline.
    void shine(P3 centre, float radius, Rgb colour);
    // The pieces of `other` that `keep` accepts (all, without it) added.
    void add(const Puppet& other, const std::function<bool(const PuppetPiece&)>& keep = {});
    // Moves every piece made so far.
    void transform(const std::function<P3(P3)>& move);
    // The lowest point of any piece (the bottom of its balls included).
    float lowest() const;

    using Piece = PuppetPiece;
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    std::vector<Piece> pieces_;
};

// Where a point of creature space lands in a picture drawn by Render.
struct Projection {
    float yaw;  // degrees: 0 shows the front, 90 the right side (facing the picture's right), 180 the back
    int width, height;
    float screenX(P3 p) const;
    float screenY(P3 p) const;
    float depth(P3 p) const;  // toward the viewer
};

// The puppet drawn over `picture` (whose opaque pixels stay behind every
// piece), seen from `yaw`, its floor (y 0) on the bottom row and its
// centre line (x = z = 0) on the middle column; then its outline darkened
// so that it reads against the dark walls.
void Render(RgbaImage& picture, const Puppet& puppet, float yaw, uint64_t seed);

// The opaque pixels moved down so that the lowest of them lies on the
// bottom row: every monster picture stands on the floor.
void SettleOnFloor(RgbaImage& picture);
