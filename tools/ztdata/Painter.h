#pragma once
// Drawing on RGBA pictures: pixels, blends, shapes and whole-picture
// changes (transpose, halve). Light in every picture comes from the upper
// left: lit edges face up and left, shadows fall down and right.

#include <functional>

#include "Colour.h"
#include "Png.h"

RgbaImage NewPicture(int width, int height);  // transparent black

Rgb ColourAt(const RgbaImage& picture, int x, int y);
bool Opaque(const RgbaImage& picture, int x, int y);
// Sets an opaque pixel; outside the picture nothing happens.
void Put(RgbaImage& picture, int x, int y, Rgb colour);
// Lays `colour` over an opaque pixel with weight `alpha` (0..1); a
// transparent pixel takes the colour when alpha is at least one half.
void Blend(RgbaImage& picture, int x, int y, Rgb colour, float alpha);
void MakeTransparent(RgbaImage& picture, int x, int y);

// Every pixel from a function of its tile coordinates u, v in 0..1.
void PaintEach(RgbaImage& picture, const std::function<Rgb(int x, int y)>& paint);
// Changes every opaque pixel.
void Recolour(RgbaImage& picture, const std::function<Rgb(Rgb colour, int x, int y)>& change);

void FillRect(RgbaImage& picture, int x0, int y0, int x1, int y1, Rgb colour);  // inclusive corners
// A raised rectangle: lit top and left edges, shaded bottom and right.
void Bevel(RgbaImage& picture, int x0, int y0, int x1, int y1, int width, float strength);
// A filled ellipse with soft edges, blended at `alpha`.
void Ellipse(RgbaImage& picture, float cx, float cy, float rx, float ry, Rgb colour, float alpha = 1);
// A straight stroke of the given width with soft edges.
void Line(RgbaImage& picture, float x0, float y0, float x1, float y1, float width, Rgb colour, float alpha = 1);
// A stroke along a circle about (cx, cy) from angle `from` to `to`, in
// radians clockwise from straight up.
void Arc(RgbaImage& picture, float cx, float cy, float radius, float from, float to, float width, Rgb colour);
// A glow: colour added with a weight falling from 1 at the centre to 0 at `radius`.
void Glow(RgbaImage& picture, float cx, float cy, float radius, Rgb colour, float strength);

// Shading of a round object lit from the upper left, for a point at
// (dx, dy) from its centre in units of its radius: about 0.55 .. 1.25.
float RoundLight(float dx, float dy);

RgbaImage Transposed(const RgbaImage& picture);
RgbaImage MirroredX(const RgbaImage& picture);
// Half the size: opaque 2 x 2 blocks averaged; a block with fewer than two
// opaque pixels becomes transparent.
RgbaImage Halved(const RgbaImage& picture);
// Copies `source` onto `target` at (x, y), keeping its transparency.
void Stamp(RgbaImage& target, const RgbaImage& source, int x, int y);
