#include "render/DrawnCells.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "objects/FloorCell.h"
#include "objects/GameObject.h"
#include "resources/Sprite.h"

namespace {

constexpr double TrigUnit = 32768.0;

// A line's distance (in multiples of its direction) to the first cell
// border it meets along one axis, and between two borders; never reached
// when it does not move that way.
double FirstBorder(double at, double d, int32_t side, int32_t index, double& between) {
    if (d == 0) {
        between = 0;
        return std::numeric_limits<double>::infinity();
    }
    between = side / std::fabs(d);
    const double border = static_cast<double>(index + (d > 0 ? 1 : 0)) * side;
    return (border - at) / d;
}

// A ray over the map from a point, crossing one cell border at a time: the
// next border in x or in z, whichever the ray meets first. It follows its
// cell's index and how many columns and rows it may still cross before it
// would leave the map.
class GridRay {
public:
    GridRay(double x, double z, double dx, double dz, const World& world, MapCell start)
        : index_(start.column + start.row * world.width),
          stepColumn_(dx > 0 ? 1 : -1),
          stepRow_(dz > 0 ? world.width : -world.width),
          columnsLeft_(dx > 0 ? world.width - 1 - start.column : start.column),
          rowsLeft_(dz > 0 ? world.length - 1 - start.row : start.row) {
        nextX_ = FirstBorder(x, dx, world.cellSide, start.column, deltaX_);
        nextZ_ = FirstBorder(z, dz, world.cellSide, start.row, deltaZ_);
    }

    int32_t index() const { return index_; }
    // Where the ray entered its cell and where it leaves it.
    double entered() const { return entered_; }
    double leaving() const { return std::min(nextX_, nextZ_); }
    // Into the next cell; false where that would leave the map.
    bool advance() {
        entered_ = leaving();
        if (nextX_ < nextZ_) {
            if (columnsLeft_-- == 0) return false;
            index_ += stepColumn_;
            nextX_ += deltaX_;
        } else {
            if (rowsLeft_-- == 0) return false;
            index_ += stepRow_;
            nextZ_ += deltaZ_;
        }
        return true;
    }

private:
    int32_t index_;
    int32_t stepColumn_, stepRow_;
    int32_t columnsLeft_, rowsLeft_;
    double nextX_ = 0, nextZ_ = 0, deltaX_ = 0, deltaZ_ = 0;
    double entered_ = 0;
};

// A wall block hides the cells behind it, and so does a closed door or
// panel that fills its opening; one lower or narrower than its opening
// lets what lies beyond show above or beside it.
bool HidesWhatLiesBehind(const World& world, int32_t index) {
    if (!OpaqueCell(world, index)) return false;
    GameObject* thing = world.objectIn(world.ThingMap, index);
    if (thing->kind == KindWallBlock) return true;
    const auto* floor = static_cast<const FloorCell*>(world.objectIn(world.FloorCeilingMap, index));
    const Sprite* picture = thing->picture;
    return picture != nullptr && thing->height() >= floor->ceilingHeight &&
           picture->width * thing->scale >= world.cellSide;
}

// A point on the map, in world units.
struct Point {
    double x, z;
};

// True when every cell the segment from `a` to `b` crosses lies off the map
// or hides what lies behind it: a line of sight between two rays that
// reaches the segment stops there. Where rounding leaves the walk off its
// end cell, the answer is no.
bool WallAlong(const World& world, Point a, Point b) {
    const int32_t side = world.cellSide;
    MapCell cell{static_cast<int32_t>(std::floor(a.x / side)), static_cast<int32_t>(std::floor(a.z / side))};
    const MapCell end{static_cast<int32_t>(std::floor(b.x / side)), static_cast<int32_t>(std::floor(b.z / side))};
    const double dx = b.x - a.x, dz = b.z - a.z;
    double deltaX = 0, deltaZ = 0;
    double nextX = FirstBorder(a.x, dx, side, cell.column, deltaX);
    double nextZ = FirstBorder(a.z, dz, side, cell.row, deltaZ);
    for (int32_t borders = std::abs(end.column - cell.column) + std::abs(end.row - cell.row);; --borders) {
        if (InMap(world, cell) && !HidesWhatLiesBehind(world, cell.column + cell.row * world.width)) return false;
        if (borders == 0) return cell == end;
        if (nextX < nextZ) {
            cell.column += dx > 0 ? 1 : -1;
            nextX += deltaX;
        } else {
            cell.row += dz > 0 ? 1 : -1;
            nextZ += deltaZ;
        }
    }
}

// A triangle's x extent band by band of rows: each side, as far as a band
// reaches along it, adds its ends there.
class TriangleRows {
public:
    explicit TriangleRows(const Point (&t)[3]) {
        for (int corner = 0; corner < 3; ++corner) {
            Point p = t[corner], q = t[(corner + 1) % 3];
            if (q.z < p.z) std::swap(p, q);
            sides_[corner] = Side{p.z, q.z, p.x, q.z > p.z ? (q.x - p.x) / (q.z - p.z) : 0};
        }
    }

    // The extent within [top, bottom]; empty (low above high) where the
    // triangle does not reach the band.
    void extent(double top, double bottom, double& low, double& high) const {
        low = std::numeric_limits<double>::infinity();
        high = -low;
        for (const Side& side : sides_) {
            const double from = std::max(top, side.top), to = std::min(bottom, side.bottom);
            if (from > to) continue;
            for (const double z : {from, to}) {
                const double x = side.x + (z - side.top) * side.slope;
                low = std::min(low, x);
                high = std::max(high, x);
            }
        }
    }

private:
    struct Side {
        double top, bottom, x, slope;  // x at top, and its change per unit of z
    };
    Side sides_[3];
};

// Room for the cells a view's edge rays cross, enough for most views.
constexpr size_t ExpectedCrossings = 4096;

// The cells one edge ray crossed, in order, up to and with the one that
// stopped it: a stretch of the rays' shared list, and a point inside the
// cell that stopped it (half a cell past the map's edge where it left the
// map).
struct CrossedCells {
    size_t first, end;
    Point stop;
};

class EdgeRays {
public:
    // `crossed` is the list's room, kept from view to view.
    EdgeRays(VisibleCells& found, const World& world, const ViewState& view, std::vector<int32_t>& crossed)
        : found_(found), world_(world), view_(view),
          sin_(view.sinHeading / TrigUnit), cos_(view.cosHeading / TrigUnit), crossed_(crossed) {
        const int32_t cameraCell = world.cellAt(view.cameraX, view.cameraZ);
        start_ = MapCell{cameraCell % world.width, cameraCell / world.width};
        crossed_.clear();
        crossed_.reserve(ExpectedCrossings);
    }

    // The edge on the left of screen column x: lateral / depth there is
    // (x - centre) / focal length.
    CrossedCells cast(int32_t x) {
        const double lateral = (x - view_.centreX) * TrigUnit / view_.projection;
        const double dx = lateral * cos_ - sin_, dz = lateral * sin_ + cos_;
        GridRay ray(view_.cameraX, view_.cameraZ, dx, dz, world_, start_);
        const size_t first = crossed_.size();
        double stop = 0;
        for (;;) {
            const int32_t index = ray.index();
            crossed_.push_back(index);
            if (found_.visited[index] == CellUnseen)
                ListCell(found_, world_, MapCell{index % world_.width, index / world_.width});
            if (HidesWhatLiesBehind(world_, index)) {
                stop = (ray.entered() + ray.leaving()) / 2;
                break;
            }
            if (!ray.advance()) {
                stop = ray.entered() + world_.cellSide / (2 * std::hypot(dx, dz));
                break;
            }
        }
        return CrossedCells{first, crossed_.size(), Point{camera().x + stop * dx, camera().z + stop * dz}};
    }

    // The edges between those at columns `left` and `right`. A ray between
    // two that cross the same cells in the same order crosses them too
    // (turning a ray changes what it crosses only where it sweeps over a
    // cell corner, and a corner between the two would part them). A ray
    // between two whose stops are joined by wall stops at that wall, inside
    // the triangle of the camera and the two stops, so the cells that
    // triangle touches are all it can cross. Elsewhere the gap is split.
    void between(int32_t left, const CrossedCells& leftCells, int32_t right, const CrossedCells& rightCells) {
        if (right - left <= 1 || same(leftCells, rightCells)) return;
        if (WallAlong(world_, leftCells.stop, rightCells.stop)) {
            listTriangle({camera(), leftCells.stop, rightCells.stop});
            return;
        }
        const int32_t middle = left + (right - left) / 2;
        const CrossedCells middleCells = cast(middle);
        between(left, leftCells, middle, middleCells);
        between(middle, middleCells, right, rightCells);
    }

private:
    Point camera() const { return Point{static_cast<double>(view_.cameraX), static_cast<double>(view_.cameraZ)}; }

    bool same(CrossedCells a, CrossedCells b) const {
        return std::equal(crossed_.begin() + static_cast<ptrdiff_t>(a.first),
                          crossed_.begin() + static_cast<ptrdiff_t>(a.end),
                          crossed_.begin() + static_cast<ptrdiff_t>(b.first),
                          crossed_.begin() + static_cast<ptrdiff_t>(b.end));
    }

    // Lists every cell of the map the triangle touches.
    void listTriangle(const Point (&t)[3]) {
        const double side = world_.cellSide;
        const double top = std::min({t[0].z, t[1].z, t[2].z}), bottom = std::max({t[0].z, t[1].z, t[2].z});
        const int32_t lastRow = std::min(world_.length - 1, static_cast<int32_t>(std::floor(bottom / side)));
        const TriangleRows rows(t);
        for (int32_t row = std::max(0, static_cast<int32_t>(std::floor(top / side))); row <= lastRow; ++row) {
            double low = 0, high = 0;
            rows.extent(row * side, (row + 1) * side, low, high);
            if (low > high) continue;
            const int32_t lastColumn = std::min(world_.width - 1, static_cast<int32_t>(std::floor(high / side)));
            for (int32_t column = std::max(0, static_cast<int32_t>(std::floor(low / side))); column <= lastColumn;
                 ++column)
                if (found_.visited[column + row * world_.width] == CellUnseen)
                    ListCell(found_, world_, MapCell{column, row});
        }
    }

    VisibleCells& found_;
    const World& world_;
    const ViewState& view_;
    double sin_, cos_;
    MapCell start_{};
    std::vector<int32_t>& crossed_;
};

// Edge rays are cast this many columns apart first, and the gaps split
// where they differ.
constexpr int32_t FirstSpacing = 64;

}  // namespace

void AddDrawnCells(VisibleCells& found, const World& world, const ViewState& view) {
    if (view.projection <= 0 || world.cellSide <= 0) return;
    thread_local std::vector<int32_t> crossed;
    EdgeRays rays(found, world, view, crossed);
    const int32_t last = view.window.right + 1;
    int32_t left = view.window.left;
    CrossedCells leftCells = rays.cast(left);
    while (left < last) {
        const int32_t right = std::min(left + FirstSpacing, last);
        const CrossedCells rightCells = rays.cast(right);
        rays.between(left, leftCells, right, rightCells);
        left = right;
        leftCells = rightCells;
    }
}
