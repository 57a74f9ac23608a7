#include "render/MapPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/ColourFill.h"

namespace {

// How many cells the window's height holds at each zoom step.
constexpr int32_t CellsHigh[MapZoomSteps] = {48, 32, 24, 16, 12, 8, 6};

// Cuts the segment p + t (q - p), t in [0, 1], to low <= coordinate <= high
// along one axis (Liang-Barsky); false when nothing is left.
bool CutAxis(double p, double q, double low, double high, double& first, double& last) {
    const double d = q - p;
    if (d == 0) return p >= low && p <= high;
    double enter = (low - p) / d, leave = (high - p) / d;
    if (enter > leave) std::swap(enter, leave);
    first = std::max(first, enter);
    last = std::min(last, leave);
    return first <= last;
}

int32_t Round(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

MapPen::MapPen(Bitmap& target, const ViewWindow& window, int32_t cellSide, const MapLook& look)
    : target_(target), window_(window) {
    centreX_ = (window.left + window.right) / 2.0;
    centreY_ = (window.top + window.bottom) / 2.0;
    cellPixels_ = (window.bottom - window.top + 1) / static_cast<double>(CellsHigh[std::clamp(look.zoom, 0, MapZoomSteps - 1)]);
    scale_ = cellPixels_ / std::max(cellSide, int32_t{1});
    const double angle = look.headingUp ? look.heading * std::numbers::pi / 180 : 0;
    // Facing heading h the player looks along (-sin h, cos h) with
    // (cos h, sin h) on its right.
    rightX_ = std::cos(angle);
    rightZ_ = std::sin(angle);
    aheadX_ = -rightZ_;
    aheadZ_ = rightX_;
    originX_ = look.x;
    originZ_ = look.z;
}

MapPen::Point MapPen::place(double x, double z) const {
    const double dx = x - originX_, dz = z - originZ_;
    return Point{centreX_ + (dx * rightX_ + dz * rightZ_) * scale_, centreY_ - (dx * aheadX_ + dz * aheadZ_) * scale_};
}

void MapPen::line(double x0, double z0, double x1, double z1, uint16_t colour) const {
    const Point p = place(x0, z0), q = place(x1, z1);
    double first = 0, last = 1;
    if (!CutAxis(p.x, q.x, window_.left, window_.right, first, last) ||
        !CutAxis(p.y, q.y, window_.top, window_.bottom, first, last))
        return;
    const auto at = [](double a, double b, double t) { return Round(a + (b - a) * t); };
    target_.line(at(p.x, q.x, first), at(p.y, q.y, first), at(p.x, q.x, last), at(p.y, q.y, last), colour);
}

void MapPen::dot(double x, double z, double share, uint16_t colour) const {
    const Point p = place(x, z);
    const double half = std::max(cellPixels_ * share, 2.0) / 2;
    const double left = std::max(p.x - half, double(window_.left)), right = std::min(p.x + half, double(window_.right));
    const double top = std::max(p.y - half, double(window_.top)), bottom = std::min(p.y + half, double(window_.bottom));
    if (left > right || top > bottom) return;
    FillRectWith(target_, Round(left), Round(top), Round(right), Round(bottom), colour);
}
