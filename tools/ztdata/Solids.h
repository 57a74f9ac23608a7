#pragma once
// Solid shapes shaded as lit from the upper left: balls, upright shafts,
// rods at any angle and flat polygons, the pieces things and weapons are
// built from.

#include <functional>
#include <vector>

#include "Painter.h"

struct Point {
    float x = 0, y = 0;
};

// A round body (flask, bowl, coin, fist).
void Ball(RgbaImage& picture, float cx, float cy, float rx, float ry, Rgb colour);
// An upright shaft (column, stand) shaded across its width.
void Shaft(RgbaImage& picture, int left, int right, int top, int bottom, Rgb colour);
// A round rod from `from` to `to`, `width0` wide at its start and `width1`
// at its end, shaded across its width; the ends are cut square.
void Rod(RgbaImage& picture, Point from, Point to, float width0, float width1, Rgb colour);
// A blue crystal: an upright diamond about `centre`, `size` its half width
// and more, its left facets lit and its right in shadow, paler and
// brighter as the fire in it grows (`glow` 0..1).
void Crystal(RgbaImage& picture, Point centre, float size, float glow);
// Every pixel whose centre lies inside the polygon, painted by `paint`.
void FillPolygon(RgbaImage& picture, const std::vector<Point>& corners, const std::function<Rgb(int x, int y)>& paint);
void FillPolygon(RgbaImage& picture, const std::vector<Point>& corners, Rgb colour);
