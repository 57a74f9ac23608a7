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
    // Into the next cell; false where that would leave the map.
    bool advance() {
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
    // The ray's distance to the first border it meets along one axis, and
    // between two borders; never reached when it does not move that way.
    static double FirstBorder(double at, double d, int32_t side, int32_t index, double& between) {
        if (d == 0) {
            between = 0;
            return std::numeric_limits<double>::infinity();
        }
        between = side / std::fabs(d);
        const double border = static_cast<double>(index + (d > 0 ? 1 : 0)) * side;
        return (border - at) / d;
    }

    int32_t index_;
    int32_t stepColumn_, stepRow_;
    int32_t columnsLeft_, rowsLeft_;
    double nextX_ = 0, nextZ_ = 0, deltaX_ = 0, deltaZ_ = 0;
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

// Room for the cells a view's edge rays cross, enough for most views.
constexpr size_t ExpectedCrossings = 4096;

// The cells one edge ray crossed, in order, up to and with the one that
// stopped it: a stretch of the rays' shared list.
struct CrossedCells {
    size_t first, end;
};

class EdgeRays {
public:
    EdgeRays(VisibleCells& found, const World& world, const ViewState& view)
        : found_(found), world_(world), view_(view),
          sin_(view.sinHeading / TrigUnit), cos_(view.cosHeading / TrigUnit) {
        const int32_t cameraCell = world.cellAt(view.cameraX, view.cameraZ);
        start_ = MapCell{cameraCell % world.width, cameraCell / world.width};
        crossed_.reserve(ExpectedCrossings);
    }

    // The edge on the left of screen column x: lateral / depth there is
    // (x - centre) / focal length.
    CrossedCells cast(int32_t x) {
        const double lateral = (x - view_.centreX) * TrigUnit / view_.projection;
        GridRay ray(view_.cameraX, view_.cameraZ, lateral * cos_ - sin_, lateral * sin_ + cos_, world_, start_);
        const size_t first = crossed_.size();
        do {
            const int32_t index = ray.index();
            crossed_.push_back(index);
            if (found_.visited[index] == CellUnseen)
                ListCell(found_, world_, MapCell{index % world_.width, index / world_.width});
            if (HidesWhatLiesBehind(world_, index)) break;
        } while (ray.advance());
        return CrossedCells{first, crossed_.size()};
    }

    // The edges between those at columns `left` and `right`: a ray between
    // two that cross the same cells in the same order crosses them too
    // (turning a ray changes what it crosses only where it sweeps over a
    // cell corner, and a corner between the two would part them), so
    // only where the two differ is the gap split.
    void between(int32_t left, const CrossedCells& leftCells, int32_t right, const CrossedCells& rightCells) {
        if (right - left <= 1 || same(leftCells, rightCells)) return;
        const int32_t middle = left + (right - left) / 2;
        const CrossedCells middleCells = cast(middle);
        between(left, leftCells, middle, middleCells);
        between(middle, middleCells, right, rightCells);
    }

private:
    bool same(CrossedCells a, CrossedCells b) const {
        return std::equal(crossed_.begin() + static_cast<ptrdiff_t>(a.first),
                          crossed_.begin() + static_cast<ptrdiff_t>(a.end),
                          crossed_.begin() + static_cast<ptrdiff_t>(b.first),
                          crossed_.begin() + static_cast<ptrdiff_t>(b.end));
    }

    VisibleCells& found_;
    const World& world_;
    const ViewState& view_;
    double sin_, cos_;
    MapCell start_{};
    std::vector<int32_t> crossed_;
};

// Edge rays are cast this many columns apart first, and the gaps split
// where they differ.
constexpr int32_t FirstSpacing = 16;

}  // namespace

void AddDrawnCells(VisibleCells& found, const World& world, const ViewState& view) {
    if (view.projection <= 0 || world.cellSide <= 0) return;
    EdgeRays rays(found, world, view);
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
