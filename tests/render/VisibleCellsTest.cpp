// Which cells the rays find: the block around the camera for short traces,
// rays stopped by continuous walls but not by a lone pillar, levels wider
// than 64 cells, and the capacity of the list.

#include <algorithm>
#include <string>

#include "RenderTest.h"
#include "render/VisibleCells.h"

namespace zttest {
namespace {

class VisibleCellsTest : public WorldTest {
protected:
    // Sets the level up (rows as written, the first one becomes the
    // largest z) and traces from the middle of the cell at the heading.
    void Trace(const std::string& level, int column, int row, int16_t heading) {
        ASSERT_EQ(SetUpText(level), "");
        Placement camera;
        camera.x = column * 256 + 128;
        camera.z = row * 256 + 128;
        camera.heading = heading;
        FindVisibleCells(cells, *world, camera);
    }
    bool Listed(int column, int row) const {
        const int16_t index = static_cast<int16_t>(world->cellOf(column, row));
        return std::count(cells.cells, cells.cells + cells.count, index) == 1;
    }

    VisibleCells cells;
};

std::string OpenRows(int width, int length) {
    std::string rows;
    for (int row = 0; row < length; ++row) rows += std::string(static_cast<size_t>(width), ' ') + "\n";
    return rows;
}

TEST_F(VisibleCellsTest, ShortTracesListTheBlockAroundTheCameraFirst) {
    struct Case {
        int maxLenTrace;
        bool blockFirst;
    };
    for (const Case c : {Case{64, false}, Case{63, true}}) {
        Trace(RenderLevel(5, 5, OpenRows(5, 5), c.maxLenTrace), 2, 2, 0);
        // The cell right behind the camera lies outside the sweep of rays.
        EXPECT_EQ(Listed(2, 1), c.blockFirst) << c.maxLenTrace;
        ASSERT_GE(cells.count, 9);
        const bool firstIsCorner = cells.cells[0] == world->cellOf(1, 1);
        EXPECT_EQ(firstIsCorner, c.blockFirst) << c.maxLenTrace;
        ReleaseWorld(*world);
    }
}

TEST_F(VisibleCellsTest, ARayStartingInAStoppingCellEndsThere) {
    // The camera stands inside the middle of a wall run.
    Trace(RenderLevel(5, 3, "     \nWWWWW\n     \n"), 2, 1, 0);
    ASSERT_EQ(cells.count, 1);
    EXPECT_EQ(cells.cells[0], world->cellOf(2, 1));
    EXPECT_EQ(cells.visited[world->cellOf(2, 1)], CellStopsRays);
}

TEST_F(VisibleCellsTest, AOneCellCorridorIsSeenToItsEndButNotBeyondItsWalls) {
    std::string rows;
    for (int row = 0; row < 12; ++row) rows += "  W W  \n";
    Trace(RenderLevel(7, 12, rows), 3, 0, 0);
    for (int row = 0; row < 12; ++row) {
        EXPECT_TRUE(Listed(3, row)) << "corridor row " << row;
        for (int column : {0, 1, 5, 6}) EXPECT_FALSE(Listed(column, row)) << column << "," << row;
    }
    EXPECT_TRUE(Listed(2, 1));
    EXPECT_TRUE(Listed(4, 1));
}

TEST_F(VisibleCellsTest, ALonePillarDoesNotStopRays) {
    std::string rows = OpenRows(7, 9);
    rows[static_cast<size_t>(3 * 8 + 3)] = 'W';  // file row 3 is map row 5
    Trace(RenderLevel(7, 9, rows), 3, 1, 0);
    EXPECT_EQ(cells.visited[world->cellOf(3, 5)], CellListed);
    EXPECT_TRUE(Listed(3, 6));
    EXPECT_TRUE(Listed(3, 8));
}

TEST_F(VisibleCellsTest, LevelsWiderThan64CellsKeepTheirOwnColumns) {
    // An open 66 x 30 level seen northward from its middle: the rays end at
    // the map's edges and the gaps between their ends run along the edges,
    // so the whole far edge and both side edges up there are listed; a
    // grid 64 cells wide would take cells of one edge for seen cells of
    // the other.
    Trace(RenderLevel(66, 30, OpenRows(66, 30)), 33, 2, 0);
    for (int column = 0; column < 66; ++column) EXPECT_TRUE(Listed(column, 29)) << column;
    for (int row = 20; row < 30; ++row) {
        EXPECT_TRUE(Listed(0, row)) << row;
        EXPECT_TRUE(Listed(65, row)) << row;
    }
}

TEST_F(VisibleCellsTest, TheListKeepsToItsCapacity) {
    // An open 66 x 66 level traced far: every cell the sweep reaches fits
    // or is left out, none is listed twice.
    Trace(RenderLevel(66, 66, OpenRows(66, 66), 200), 1, 1, 315);
    EXPECT_LE(cells.count, VisibleCellCapacity);
    std::vector<int16_t> sorted(cells.cells, cells.cells + cells.count);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_GT(cells.count, 2000);
}

}  // namespace
}  // namespace zttest
