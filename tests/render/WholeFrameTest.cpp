// Every view of every level is whole: from cameras all over each default
// level (every open cell the player's start connects to, at several places
// in the cell, headings, eye heights and looks up or down), at two view
// sizes and in both pixel formats, no pixel of the view window keeps the
// colour the frame was cleared to. A hole would show that colour; a pixel
// that happens to be painted in it is told apart by drawing the frame again
// over another colour. Every depth of the window is written too, so that
// sprites are never tested against an earlier frame. With ZT_HOLE_FRAMES=FOLDER the first frames with
// holes are written there (the holes in the second background's colour).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "GameRoot.h"
#include "graphics/DepthBuffer.h"
#include "graphics/FrameBufferView.h"
#include "main/headless/HeadlessGame.h"
#include "objects/GameObject.h"
#include "render/RenderState.h"
#include "render/VisibleCells.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

constexpr int32_t ScreenWidth = 640, ScreenHeight = 480;
constexpr uint16_t Background = 0xF81F, OtherBackground = 0x07E0;

// The open cells connected to the player's cell through open cells (a door
// counts as open: the player opens it).
std::vector<int32_t> OpenCells(const World& world) {
    std::vector<int32_t> found{world.cellAt(world.player->placement.x, world.player->placement.z)};
    std::vector<bool> listed(static_cast<size_t>(world.cellCount), false);
    listed[static_cast<size_t>(found[0])] = true;
    for (size_t next = 0; next < found.size(); ++next) {
        const int32_t column = found[next] % world.width, row = found[next] / world.width;
        const std::array<std::array<int32_t, 2>, 4> around{{{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}};
        for (const auto& [c, r] : around) {
            if (c < 0 || r < 0 || c >= world.width || r >= world.length) continue;
            const int32_t cell = c + r * world.width;
            if (listed[static_cast<size_t>(cell)] || OpaqueCell(world, cell)) continue;
            listed[static_cast<size_t>(cell)] = true;
            found.push_back(cell);
        }
    }
    return found;
}

// A small deterministic spread of numbers.
uint32_t Mix(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    return value ^ (value >> 16);
}

struct Camera {
    int32_t x, z, heading, y;
    int16_t look;
};

// Cameras in a cell: its centre and near each corner (as close to the
// walls as the player's footprint lets it), eight headings each, the eye at standing
// height or just above the floor, looking ahead, up or down.
std::vector<Camera> CamerasIn(const World& world, int32_t cell, int16_t lookLimit) {
    const int32_t side = world.cellSide, x0 = (cell % world.width) * side, z0 = (cell / world.width) * side;
    const int32_t inset = world.player->placement.radius;
    const std::array<std::array<int32_t, 2>, 5> places{{{side / 2, side / 2}, {inset, inset}, {side - inset, inset},
                                                         {inset, side - inset}, {side - inset, side - inset}}};
    const GameObject* floor = world.objectIn(world.FloorCeilingMap, cell);
    const int32_t standing = -(world.player->elevation + floor->elevation), low = -floor->elevation - 22;
    std::vector<Camera> cameras;
    uint32_t spread = Mix(static_cast<uint32_t>(cell));
    for (const auto& [dx, dz] : places)
        for (int32_t turn = 0; turn < 8; ++turn) {
            spread = Mix(spread);
            const int16_t looks[3] = {0, lookLimit, static_cast<int16_t>(-lookLimit)};
            cameras.push_back(Camera{x0 + dx, z0 + dz, static_cast<int32_t>((turn * 45 + spread % 45) % 360),
                                     spread & 8 ? standing : low, looks[(spread >> 4) % 3]});
        }
    return cameras;
}

// A depth no face of a frame writes (every face lies beyond the near
// distance): what an earlier frame left.
constexpr uint16_t EarlierDepth = 0;

// The view window's depths still holding what an earlier frame left.
int32_t StaleDepths(const ViewWindow& w) {
    int32_t count = 0;
    for (int32_t r = w.top / 2; r <= w.bottom / 2; ++r)
        for (int32_t x = w.left; x <= w.right; ++x) count += DepthBuffer.rows[static_cast<size_t>(r)][x] == EarlierDepth;
    return count;
}

// The view window's pixels still holding the background.
int32_t Unpainted(const ViewWindow& w, uint16_t background, std::vector<int32_t>* where = nullptr) {
    int32_t count = 0;
    for (int32_t y = w.top; y <= w.bottom; ++y)
        for (int32_t x = w.left; x <= w.right; ++x)
            if (FrameBufferView.rows[y][x] == background) {
                ++count;
                if (where != nullptr) where->push_back(y * ScreenWidth + x);
            }
    return count;
}

struct ViewCase {
    int16_t viewSize;
    bool rgb555;
};

class ViewedLevelTest : public HeadlessTest {
protected:
    void TearDown() override { render.reset(); }
};

class WholeFrameTest : public ViewedLevelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(WholeFrameTest, NoViewLeavesAPixelUnpainted) {
    ConfigureFor(GameRoot() + "/");
    const std::string level = GetParam();
    int32_t views = 0, holeViews = 0, worst = 0, staleViews = 0;
    std::string worstPlace;
    std::ostringstream holes;  // the first few views with holes
    for (const ViewCase c : {ViewCase{32, false}, ViewCase{20, true}, ViewCase{32, true}, ViewCase{20, false}}) {
        LevelView view(level, ScreenWidth, ScreenHeight, c.rgb555, c.viewSize);
        const ViewWindow window = WindowFor(ScreenWidth, ScreenHeight, c.viewSize);
        const std::vector<int32_t> cells = OpenCells(view.world());
        // Each view case takes every fourth camera of every cell.
        const int32_t share = c.viewSize == 32 ? (c.rgb555 ? 2 : 0) : (c.rgb555 ? 1 : 3);
        for (const int32_t cell : cells) {
            const std::vector<Camera> cameras = CamerasIn(view.world(), cell, render.look.horizonLimit);
            for (size_t i = static_cast<size_t>(share); i < cameras.size(); i += 4) {
                const Camera& at = cameras[i];
                render.look.horizonShift = at.look;
                const Placement camera = view.placeCamera(at.x, at.z, at.heading, at.y);
                std::memset(DepthBuffer.storage.data(), 0, DepthBuffer.storage.size() * sizeof(uint16_t));  // EarlierDepth
                view.drawFrame(camera, Background);
                ++views;
                staleViews += StaleDepths(window) > 0;
                std::vector<int32_t> first;
                if (Unpainted(window, Background, &first) == 0) continue;
                view.drawFrame(camera, OtherBackground);
                int32_t both = 0, firstHole = -1;
                for (const int32_t pixel : first)
                    if (FrameBufferView.rows[pixel / ScreenWidth][pixel % ScreenWidth] == OtherBackground) {
                        if (both++ == 0) firstHole = pixel;
                    }
                if (both > 0 && ++holeViews <= 20 && std::getenv("ZT_HOLE_FRAMES") != nullptr)
                    WriteFrameTo(std::string(std::getenv("ZT_HOLE_FRAMES")) + "/" + level + "-" + std::to_string(holeViews) + ".bmp");
                std::ostringstream place;
                place << " x=" << at.x << " z=" << at.z << " heading=" << at.heading << " y=" << at.y
                          << " look=" << at.look << " size=" << c.viewSize << (c.rgb555 ? " 555" : " 565") << ": "
                          << both << " pixels from (" << firstHole % ScreenWidth << ", " << firstHole / ScreenWidth
                          << ");";
                if (both > 0 && holeViews <= 20) holes << place.str();
                if (both > worst) worstPlace = place.str();
                worst = std::max(worst, both);
            }
        }
        render.look.horizonShift = 0;
    }
    EXPECT_GT(views, 1000) << level;
    // Sprites are tested against depths of the frame being drawn only.
    EXPECT_EQ(staleViews, 0) << level;
    EXPECT_EQ(worst, 0) << level << " (" << holeViews << " of " << views << " views; the most at" << worstPlace << ")" << holes.str();
}

// Sprites test the depths of the frame being drawn: where no face of this
// frame wrote, the depth is the cleared farthest one, never what an
// earlier frame left there.
TEST_F(ViewedLevelTest, EveryDepthBelongsToTheFrameBeingDrawn) {
    ConfigureFor(GameRoot() + "/");
    LevelView view("LEVEL1", ScreenWidth, ScreenHeight, false, 32);
    const Placement camera = view.placeCamera(21309, 19453, 130, -22);
    std::fill(DepthBuffer.storage.begin(), DepthBuffer.storage.end(), uint16_t{1});  // an earlier frame's
    view.drawFrame(camera);
    EXPECT_EQ(std::count(DepthBuffer.storage.begin(), DepthBuffer.storage.end(), uint16_t{1}), 0);
}

INSTANTIATE_TEST_SUITE_P(DefaultLevels, WholeFrameTest,
                         ::testing::Values("TEST", "LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5"));

}  // namespace
}  // namespace zttest
