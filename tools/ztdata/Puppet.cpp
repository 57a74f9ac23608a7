/*
 * Draws a 3-D puppet of pieces (tapered round limbs, flat triangles and shining spheres) as an
 * orthographic view turned by a yaw angle. Render numbers the pieces in order and draws each one
 * into a Canvas, which keeps for every pixel a depth, the owning piece and whether it shines. A
 * pixel changes only when the new point is nearer, and a larger depth means nearer. Outline then
 * reads those buffers to darken silhouettes and creases. SettleOnFloor shifts a picture down until
 * its lowest opaque row meets the bottom.
 */
#include "Puppet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Painter.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Behind = -1e9f;
constexpr int NoPiece = -1, Backdrop = -2;

float Radians(float degrees) { return degrees * Pi / 180; }
float Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 Cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Smooth noise in 0..1 of a point, from hashed lattice values.
float Lattice(int x, int y, int z, uint64_t seed) {
    uint64_t h = seed ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(z)) * 0x165667B19E3779F9ull);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

float Noise(P3 p, uint64_t seed) {
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y)), z0 = static_cast<int>(std::floor(p.z));
    // Smoothstep easing makes the slope zero at lattice points, so cell borders leave no creases.
    auto fade = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = fade(p.x - static_cast<float>(x0)), fy = fade(p.y - static_cast<float>(y0)), fz = fade(p.z - static_cast<float>(z0));
    float result = 0;
    for (int k = 0; k < 8; ++k) {
        const int dx = k & 1, dy = (k >> 1) & 1, dz = k >> 2;
        // The eight corner weights sum to 1, which keeps the result in 0..1.
        const float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy) * (dz ? fz : 1 - fz);
        result += w * Lattice(x0 + dx, y0 + dy, z0 + dz, seed);
    }
    return result;
}

// Mottling of a surface point: two octaves, about -1..1 times `grain`.
float Mottle(P3 surface, float grain, uint64_t seed) {
    if (grain <= 0) return 1;
    const float n = 0.65f * Noise(surface * 0.45f, seed) + 0.35f * Noise(surface * 1.1f, seed + 1);
    // An n of 0.5 gives 1, and the extremes give 1 ± 1.3 × grain. Grain 0.1 with n = 0.7 gives
    // 1.052.
    return 1 + grain * (n - 0.5f) * 2.6f;
}

struct Canvas {
    RgbaImage& picture;
    std::vector<float> depth;
    std::vector<int> owner;
    std::vector<char> shining;

    explicit Canvas(RgbaImage& target)
        : picture(target), depth(static_cast<size_t>(target.width * target.height), Behind),
          owner(depth.size(), NoPiece), shining(depth.size(), 0) {
        // Opaque pixels that are already there become Backdrop at depth Behind, so any piece
        // covers them, and Outline's crease test, which needs an owner of 0 or more, ignores them.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (Opaque(picture, x, y)) owner[index(x, y)] = Backdrop;
    }
    size_t index(int x, int y) const { return static_cast<size_t>(y * picture.width + x); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < picture.width && y < picture.height; }
    // Sets the pixel when `z` is nearer than what is there.
    void put(int x, int y, float z, int piece, Rgb colour, bool shines) {
        // On a tie the pixel keeps what is there, so an earlier piece wins over a later one at
        // equal depth.
        if (!inside(x, y) || z <= depth[index(x, y)]) return;
        depth[index(x, y)] = z;
        owner[index(x, y)] = piece;
        shining[index(x, y)] = shines;
        Put(picture, x, y, Clamped(colour));
    }
};

// Nearer pieces are a little brighter, farther ones darker: limbs on the
// far side read behind the body.
float DepthCue(float z) { return std::clamp(1 + z * 0.007f, 0.78f, 1.15f); }

void DrawLimb(Canvas& canvas, const Projection& view, const Puppet::Piece& piece, int number, uint64_t seed) {
    const float ax = view.screenX(piece.a), ay = view.screenY(piece.a), bx = view.screenX(piece.b), by = view.screenY(piece.b);
    const float az = view.depth(piece.a), bz = view.depth(piece.b);
    const float reach = std::max(piece.ra, piece.rb) + 1;
    const float length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const float yaw = Radians(view.yaw);
    // These axes match Projection's screenX and depth for the same yaw, so a screen offset maps
    // back to a model-space normal.
    const P3 right{-std::cos(yaw), 0, std::sin(yaw)}, toViewer{std::sin(yaw), 0, std::cos(yaw)}, up{0, 1, 0};
    for (int y = static_cast<int>(std::min(ay, by) - reach); y <= static_cast<int>(std::max(ay, by) + reach); ++y)
        for (int x = static_cast<int>(std::min(ax, bx) - reach); x <= static_cast<int>(std::max(ax, bx) + reach); ++x) {
            if (!canvas.inside(x, y)) continue;
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // t is where the pixel centre projects onto the axis on screen. A limb seen end on,
            // less than half a pixel long, takes the nearer end. A shine piece, whose two ends
            // coincide, is drawn as a sphere.
            float t = length2 > 0.25f ? std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length2, 0.0f, 1.0f)
                                      : (bz > az ? 1.0f : 0.0f);
            const float r = piece.ra + (piece.rb - piece.ra) * t;
            const float nx = (px - (ax + (bx - ax) * t)) / r, ny = (py - (ay + (by - ay) * t)) / r;
            const float d2 = nx * nx + ny * ny;
            if (d2 >= 1) continue;
            const float nz = std::sqrt(1 - d2);
            const float axisDepth = az + (bz - az) * t;
            const P3 normal = right * nx + up * (-ny) + toViewer * nz;
            // This is the model-space point under the pixel, so the mottling stays fixed to the
            // puppet as it turns.
            const P3 surface = Lerp(piece.a, piece.b, t) + normal * r;
            Rgb colour;
            if (piece.shining) {
                colour = Mix(piece.colour, {1, 1, 0.85f}, 0.55f * nz * nz);
            } else {
                // number % 3 gives three noise patterns, so neighbouring pieces are mottled
                // differently.
                const float light = RoundLight(nx, ny) * DepthCue(axisDepth) * Mottle(surface, piece.grain, seed + static_cast<uint64_t>(number % 3));
                colour = Shade(piece.colour, light);
            }
            // Depth is the axis depth plus the bulge, so the middle of a tube is nearer than its
            // rims.
            canvas.put(x, y, axisDepth + nz * r, number, colour, piece.shining);
        }
}

void DrawTriangle(Canvas& canvas, const Projection& view, const Puppet::Piece& piece, int number, uint64_t seed) {
    const P3 corners[3] = {piece.a, piece.b, piece.c};
    float sx[3], sy[3], sz[3];
    for (int k = 0; k < 3; ++k) {
        sx[k] = view.screenX(corners[k]);
        sy[k] = view.screenY(corners[k]);
        sz[k] = view.depth(corners[k]);
    }
    // This is twice the signed screen area. The weights below divide by it, so either winding of
    // the corners works.
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::fabs(area) < 0.5f) return;  // seen edge on
    // The side turned to the viewer, in picture terms: right and down.
    const float yaw = Radians(view.yaw);
    const P3 right{-std::cos(yaw), 0, std::sin(yaw)}, toViewer{std::sin(yaw), 0, std::cos(yaw)};
    P3 normal = Cross(piece.b - piece.a, piece.c - piece.a);
    const float size = std::sqrt(Dot(normal, normal));
    normal = normal * (1 / size);
    // The normal is turned toward the viewer so both faces of a triangle are lit alike.
    if (Dot(normal, toViewer) < 0) normal = normal * -1;
    // Normals pointing screen-left and up face the light; facing in -1..1 gives a light of
    // 0.5..1.2.
    const float facing = std::clamp(-(Dot(normal, right) - normal.y) * 0.8f, -1.0f, 1.0f);
    const float light = 0.85f + 0.35f * facing;
    const int left = static_cast<int>(std::min({sx[0], sx[1], sx[2]})), rightEdge = static_cast<int>(std::max({sx[0], sx[1], sx[2]}));
    const int top = static_cast<int>(std::min({sy[0], sy[1], sy[2]})), bottom = static_cast<int>(std::max({sy[0], sy[1], sy[2]}));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= rightEdge; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float w1 = ((px - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (py - sy[0])) / area;
            const float w2 = ((sx[1] - sx[0]) * (py - sy[0]) - (px - sx[0]) * (sy[1] - sy[0])) / area;
            const float w0 = 1 - w1 - w2;
            // The small tolerance lets neighbouring triangles overlap slightly, so their shared
            // edge has no gaps.
            if (w0 < -0.02f || w1 < -0.02f || w2 < -0.02f) continue;
            const float z = w0 * sz[0] + w1 * sz[1] + w2 * sz[2];
            const P3 surface = piece.a * w0 + piece.b * w1 + piece.c * w2;
            const float shade = light * DepthCue(z) * Mottle(surface, piece.grain, seed + 7);
            canvas.put(x, y, z, number, Shade(piece.colour, shade), false);
        }
}

// The silhouette darkened, and a crease where a piece lies well in front of
// its neighbour.
void Outline(Canvas& canvas) {
    RgbaImage& picture = canvas.picture;
    // Colours are read from a copy, so each pixel is darkened only once, from its drawn colour.
    const RgbaImage before = picture;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (!Opaque(before, x, y) || canvas.shining[canvas.index(x, y)]) continue;
            float factor = 1;
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k], ny = y + dy[k];
                // A transparent neighbour, or one off the picture, marks the silhouette: 0.7 when
                // it lies left or above, 0.5 when it lies right or below.
                if (!Opaque(before, nx, ny)) {
                    factor = std::min(factor, dx[k] < 0 || dy[k] < 0 ? 0.7f : 0.5f);
                    continue;
                }
                const size_t here = canvas.index(x, y), there = canvas.index(nx, ny);
                // A crease needs a neighbour from another piece (backdrop and empty owners are
                // negative) that is more than 3 units nearer and doesn't shine.
                if (canvas.owner[there] >= 0 && canvas.owner[there] != canvas.owner[here] && canvas.depth[there] > canvas.depth[here] + 3 &&
                    !canvas.shining[there])
                    factor = std::min(factor, 0.68f);
            }
            if (factor < 1) Put(picture, x, y, Shade(ColourAt(before, x, y), factor));
        }
}

}  // namespace

P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(P3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
P3 Lerp(P3 a, P3 b, float t) { return a + (b - a) * t; }

P3 PitchAbout(P3 p, P3 pivot, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const P3 d = p - pivot;
    // Rotates about the x axis through pivot; 90 degrees takes an offset of (0, 1, 0) to (0, 0,
    // 1).
    return pivot + P3{d.x, d.y * c - d.z * s, d.z * c + d.y * s};
}

P3 YawAbout(P3 p, P3 pivot, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const P3 d = p - pivot;
    // Rotates about the vertical axis; 90 degrees takes (1, 0, 0) to (0, 0, -1).
    return pivot + P3{d.x * c + d.z * s, d.y, d.z * c - d.x * s};
}

P3 RollAbout(P3 p, P3 pivot, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const P3 d = p - pivot;
    // Rotates about the z axis; 90 degrees takes (1, 0, 0) to (0, -1, 0).
    return pivot + P3{d.x * c + d.y * s, d.y * c - d.x * s, d.z};
}

void Puppet::limb(P3 a, P3 b, float radiusA, float radiusB, Rgb colour, float grain) {
    pieces_.push_back(Piece{false, false, a, b, {}, radiusA, radiusB, colour, grain});
}

void Puppet::triangle(P3 a, P3 b, P3 c, Rgb colour, float grain) { pieces_.push_back(Piece{true, false, a, b, c, 0, 0, colour, grain}); }

void Puppet::shine(P3 centre, float radius, Rgb colour) {
    // Both ends sit at the centre, so DrawLimb sees no length and draws a sphere.
    pieces_.push_back(Piece{false, true, centre, centre, {}, radius, radius, colour, 0});
}

void Puppet::add(const Puppet& other, const std::function<bool(const Piece&)>& keep) {
    for (const Piece& piece : other.pieces_)
        if (!keep || keep(piece)) pieces_.push_back(piece);
}

void Puppet::transform(const std::function<P3(P3)>& move) {
    for (Piece& piece : pieces_) {
        piece.a = move(piece.a);
        piece.b = move(piece.b);
        piece.c = move(piece.c);
    }
}

// Limbs reach below their end points by their radii. An empty puppet gives the float maximum.
float Puppet::lowest() const {
    float low = std::numeric_limits<float>::max();
    for (const Piece& piece : pieces_) {
        if (piece.flat)
            low = std::min({low, piece.a.y, piece.b.y, piece.c.y});
        else
            low = std::min({low, piece.a.y - piece.ra, piece.b.y - piece.rb});
    }
    return low;
}

float Projection::screenX(P3 p) const {
    const float yawRadians = Radians(yaw);
    // One model unit is one pixel, and model x = 0 falls at the picture's horizontal middle. At
    // yaw 0, positive x goes left.
    return static_cast<float>(width) / 2 - p.x * std::cos(yawRadians) + p.z * std::sin(yawRadians);
}

// Model y grows upward, and y = 0 maps to the picture's bottom edge.
float Projection::screenY(P3 p) const { return static_cast<float>(height) - p.y; }

float Projection::depth(P3 p) const {
    const float yawRadians = Radians(yaw);
    // At yaw 0 the depth is z, so positive z is toward the viewer.
    return p.x * std::sin(yawRadians) + p.z * std::cos(yawRadians);
}

void Render(RgbaImage& picture, const Puppet& puppet, float yaw, uint64_t seed) {
    Canvas canvas(picture);
    const Projection view{yaw, picture.width, picture.height};
    // A piece's number is its owner mark in the Canvas and also offsets its noise seed.
    int number = 0;
    for (const Puppet::Piece& piece : puppet.pieces()) {
        if (piece.flat)
            DrawTriangle(canvas, view, piece, number, seed);
        else
            DrawLimb(canvas, view, piece, number, seed);
        ++number;
    }
    // Outline runs after every piece is drawn, so the depth and owner buffers are complete.
    Outline(canvas);
}

void SettleOnFloor(RgbaImage& picture) {
    int lowest = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (Opaque(picture, x, y)) lowest = y;
    const int drop = picture.height - 1 - lowest;
    // With no opaque pixel, lowest stays -1 and the picture is left unchanged.
    if (lowest < 0 || drop == 0) return;
    RgbaImage moved = NewPicture(picture.width, picture.height);
    // Only opaque pixels move, and they are written fully opaque. With height 64 and lowest row 57
    // the drop is 6, so row 57 lands on row 63.
    for (int y = 0; y + drop < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (Opaque(picture, x, y)) Put(moved, x, y + drop, ColourAt(picture, x, y));
    picture = moved;
}
