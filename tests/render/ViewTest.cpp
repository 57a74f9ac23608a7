// The view's frame: window and centre for view sizes and the look, the
// look keys, the column coverage that decides what shows, the capacities
// of the tree and the sprite list, and a whole frame with and without the
// map view.

#include <algorithm>
#include <memory>
#include <vector>

#include "RenderTest.h"
#include "graphics/DepthBuffer.h"
#include "graphics/FrameBufferView.h"
#include "graphics/GraphicsState.h"
#include "graphics/LayoutScale.h"
#include "graphics/ScreenBitmap.h"
#include "objects/GameObject.h"
#include "render/InBetweenView.h"
#include "render/Interpolation.h"
#include "render/RenderView.h"
#include "render/SpriteFace.h"
#include "render/WallFace.h"
#include "shell/Display.h"
#include "world/LightTables.h"

namespace zttest {
namespace {

TEST(ViewWindow, FollowsTheViewSizeAndTheLook) {
    struct Case {
        int16_t size, tilt;
        ViewWindow window;
        int32_t centreX, centreY;
    };
    const Case cases[] = {
        {32, 0, {0, 0, 319, 199}, 159, 99},
        {32, 24, {0, 0, 319, 199}, 159, 123},
        {16, 0, {40, 50, 279, 149}, 159, 99},
        {16, -24, {40, 50, 279, 149}, 159, 87},  // the shift scales with the view size
    };
    LayoutScale.reset();
    for (const Case& c : cases) {
        ViewRecord record = ViewRecordTemplate;
        record.viewSize = c.size;
        const ViewState view = MakeViewState(record, c.tilt);
        EXPECT_EQ(view.window.left, c.window.left) << c.size;
        EXPECT_EQ(view.window.top, c.window.top) << c.size;
        EXPECT_EQ(view.window.right, c.window.right) << c.size;
        EXPECT_EQ(view.window.bottom, c.window.bottom) << c.size;
        EXPECT_EQ(view.centreX, c.centreX) << c.size << " " << c.tilt;
        EXPECT_EQ(view.centreY, c.centreY) << c.size << " " << c.tilt;
        // The focal length is 128 pixels at full size on a 320-wide screen.
        EXPECT_EQ(view.projection, c.size * 128 * 4096 / 4) << c.size;
        EXPECT_EQ(graphics.floorView.horizonRow, c.centreY);
    }
}

TEST(ViewWindow, ProjectsAPointAheadAndToTheRight) {
    // Heading 90 looks along -x: a point 1280 ahead and 256 to the right
    // (toward +z) lands 256 x 128 / 1280 = 25.6 pixels right of the centre.
    LayoutScale.reset();
    const ViewState view = ViewFrom(5000, 0, 5000, 90);
    const CameraPoint p = view.toCamera(5000 - 1280, 5000 + 256);
    EXPECT_EQ(p.depth, 1280);
    EXPECT_EQ(p.lateral, 256);
    EXPECT_EQ(view.screenX(view.scaleAt(p.depth), p.lateral), 159 + 25);
}

TEST(ViewLookTest, StepsAndLimitsFollowTheScreenHeight) {
    ViewLook look;
    look.setUp(200);
    EXPECT_EQ(look.lookStep, 5);
    for (int press = 0; press < 3; ++press) look.look(look.lookStep);
    EXPECT_EQ(look.horizonShift, 15);
    EXPECT_EQ(look.pitch, 15);
    look.look(-2);  // not a whole step: -2 x 5 / 5
    EXPECT_EQ(look.horizonShift, 13);
    EXPECT_EQ(look.pitch, 13);
    for (int press = 0; press < 40; ++press) look.look(-look.lookStep);
    EXPECT_EQ(look.horizonShift, -66);  // screen height / 3
    EXPECT_EQ(look.pitch, -PitchLimit);
}

class FrameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        render.reset();
        graphics.reset();
        DisplayStart(1);
        screen = std::make_unique<ScreenBitmap>(DisplaySetMode(320, 200, 16));
        screen->setClip(0, 0, 320, 200);
        DisplayLock();
        render.viewRecord.target = screen.get();
        render.viewRecord.screenWidth = 320;
        render.viewRecord.viewHeight = 200;
        texture = std::unique_ptr<Sprite, void (*)(Sprite*)>(createSprite(64, 64, 0), freeSprite);
        for (int i = 0; i < 64 * 64; ++i) texture->pixels[i] = 0x7FFF;
    }
    void TearDown() override {
        render.reset();
        texture.reset();
        screen.reset();
        WorldTest::TearDown();
    }
    // A wall across the view at depth z from x0 to x1, in cell `cell`.
    std::unique_ptr<WallFace> Wall(int32_t x0, int32_t x1, int32_t z, int16_t cell) {
        return std::make_unique<WallFace>(FacePoint{x0, 0, z}, 100, x1 - x0, 0, FaceOpaque, texture.get(), cell, 0, 0,
                                          nullptr);
    }
    int CountPixels(uint16_t colour) const {
        int count = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) count += FrameBufferView.rows[y][x] == colour;
        return count;
    }

    // A projectile clone of the decoration "L" at (384, -50, 0) in a slot of
    // its own; none when no slot is free.
    GameObject* AddClone(uint16_t flags) {
        ObjectRecord record;
        record.kind = KindProjectile;
        record.scale = 1;
        record.picture = world->ObjectTable['L']->picture;
        record.flags = flags;
        const int32_t slot = AllocateObjectSlot(*world);
        if (slot < 0) return nullptr;
        auto* clone = new GameObject(record);
        clone->placement.x = 384;
        clone->placement.y = -50;
        SetObjectSlot(*world, slot, clone);
        return clone;
    }

    std::unique_ptr<ScreenBitmap> screen;
    std::unique_ptr<Sprite, void (*)(Sprite*)> texture{nullptr, freeSprite};
};

// A decoration in two cells ahead of a camera at (384, -100, 128).
const std::string TwoDecorations = RenderLevel(3, 6, " L \n   \n L \n   \n   \n   \n");

TEST_F(FrameTest, OnlyFacesThatShowInSomeColumnMarkTheirCellsSeen) {
    ASSERT_EQ(SetUpText(RenderLevel(4, 1, "    \n")), "");
    render.view = ViewFrom(0, -50, 0, 0, screen.get());
    // A wide near wall hides a far one wholly and another partly.
    auto nearWall = Wall(-2000, 100, 400, 1);  // columns 0..191
    auto hidden = Wall(-1000, 200, 1000, 2);    // columns 31..184
    auto partly = Wall(-200, 2000, 1500, 3);    // columns 142..319 and beyond
    render.tree.start(0, -50, 0);
    for (WallFace* wall : {nearWall.get(), hidden.get(), partly.get()}) {
        wall->ProjectFace(render.view);
        ASSERT_TRUE(wall->visible());
        ASSERT_TRUE(render.tree.InsertFace(wall));
    }
    render.tree.coverageWalk(render.view.window, world->SeenCells);
    EXPECT_TRUE(nearWall->visible());
    EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(partly->visible());
    EXPECT_EQ(world->SeenCells[1], 1);
    EXPECT_EQ(world->SeenCells[2], 0);
    EXPECT_EQ(world->SeenCells[3], 1);
    render.tree.release();
}

TEST_F(FrameTest, TheTreeLeavesOutFacesBeyondItsPool) {
    ASSERT_EQ(SetUpText(RenderLevel(1, 1, " \n")), "");
    auto wall = Wall(-200, 200, 1000, 0);
    const int32_t blocksBefore = resources.liveBlocks;
    render.tree.start(0, 0, 0);
    for (int i = 0; i < TreeNodeCapacity; ++i) ASSERT_TRUE(render.tree.InsertFace(wall.get())) << i;
    EXPECT_FALSE(render.tree.InsertFace(wall.get()));
    EXPECT_EQ(render.tree.nodeCount(), TreeNodeCapacity);
    render.tree.release();
    EXPECT_EQ(resources.liveBlocks, blocksBefore);
}

TEST_F(FrameTest, SpritesAreDrawnFarthestFirstAndTheListKeepsToItsCapacity) {
    render.view = ViewFrom(0, -50, 0, 0, screen.get());
    for (int32_t depth : {500, 3000, 1000, 2000, 200}) {
        render.sprites.add(new SpriteFace(render.view, FacePoint{0, 0, depth}, 100, 64, 8, texture.get(), 0));
    }
    render.sprites.add(new SpriteFace(render.view, FacePoint{0, 0, 100}, 100, 64, 8, texture.get(), 0));  // not seen
    ASSERT_EQ(render.sprites.count(), 5);
    render.sprites.sortFarthestFirst();
    for (int i = 1; i < 5; ++i) EXPECT_GE(render.sprites.at(i - 1)->depthKey, render.sprites.at(i)->depthKey);
    for (int i = 0; i < SpriteCapacity; ++i)
        render.sprites.add(new SpriteFace(render.view, FacePoint{0, 0, 800}, 100, 64, 8, texture.get(), 0));
    EXPECT_EQ(render.sprites.count(), SpriteCapacity);
    render.sprites.clear();
}

// Sprites are drawn after the faces, pulled 50 units toward the camera for
// the depth test: a thing standing just behind a wall's face still shows
// over it, one farther back is hidden where the wall is drawn.
TEST_F(FrameTest, ASpriteShowsOverAWallUpTo50UnitsBehindItsFace) {
    struct Case {
        int32_t behind;  // the sprite's depth beyond the wall's
        bool shows;
    };
    const Case cases[] = {{-300, true}, {0, true}, {40, true}, {50, true}, {51, false}, {60, false}, {300, false}};
    light.LightEdge = 30000;  // fully lit: the textures' own colours
    auto thing = std::unique_ptr<Sprite, void (*)(Sprite*)>(createSprite(64, 64, 0), freeSprite);
    for (int i = 0; i < 64 * 64; ++i) thing->pixels[i] = 0x001F;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behind);
        DepthBuffer.clear();
        render.view = ViewFrom(0, -50, 0, 0, screen.get());
        auto wall = Wall(-2000, 2000, 1000, 0);
        wall->ProjectFace(render.view);
        ASSERT_TRUE(wall->visible());
        wall->Draw(render.view);
        ASSERT_EQ(FrameBufferView.rows[99][159], 0x7FFF);
        SpriteFace sprite(render.view, FacePoint{0, 0, 1000 + c.behind}, 100, 64, 8, thing.get(), 0);
        ASSERT_TRUE(sprite.visible());
        sprite.Draw(render.view);
        EXPECT_EQ(FrameBufferView.rows[99][159], c.shows ? 0x001F : 0x7FFF);
        EXPECT_EQ(FrameBufferView.rows[99][40], 0x7FFF) << "beside the sprite the wall stays";
    }
}

TEST_F(FrameTest, AFrameDrawsItsViewUnlessTheMapIsShownOrTheFrameIsSkipped) {
    struct Case {
        int16_t mapView;
        int32_t skip;
        bool drawn;
    };
    // A 3 x 3 room; the player in the middle of the south row looks north.
    ASSERT_EQ(SetUpText(RenderLevel(3, 3, "WWW\nW W\nW W\n")), "");
    const int32_t blocksBefore = resources.liveBlocks;
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) FrameBufferView.rows[y][x] = 0x1234;
        world->mapViewFlag = c.mapView;
        Placement camera;
        camera.x = 384;
        camera.z = 300;
        camera.y = -100;
        RenderView(*world, camera, render.viewRecord);
        EXPECT_EQ(world->viewState, &render.view);
        EXPECT_GT(render.tree.nodeCount(), 0);
        FinishView(*world, c.skip);
        EXPECT_EQ(CountPixels(0x1234) < 320 * 200, c.drawn) << c.mapView << " " << c.skip;
        // Whatever was drawn, the frame is released.
        EXPECT_EQ(world->viewState, nullptr);
        EXPECT_FALSE(render.tree.started());
        EXPECT_EQ(render.sprites.count(), 0);
        EXPECT_EQ(resources.liveBlocks, blocksBefore);
    }
}

TEST_F(FrameTest, SharedThingsStandInEveryCellThatShowsThemAndFlyingClonesAreSeen) {
    // A clone of the decorations in flight between them.
    ASSERT_EQ(SetUpText(TwoDecorations), "");
    GameObject* decoration = world->ObjectTable['L'];
    GameObject* clone = AddClone(FlagInFlight | FlagSeeThrough);
    ASSERT_NE(clone, nullptr);
    clone->placement.z = 900;
    Placement camera;
    camera.x = 384;
    camera.z = 128;
    camera.y = -100;
    RenderView(*world, camera, render.viewRecord);
    ASSERT_EQ(render.sprites.count(), 3);
    // The shared object was placed at the centre of each cell in turn: the
    // last one listed holds it now.
    const bool atNearCell = decoration->placement.z == 3 * 256 + 128;
    const bool atFarCell = decoration->placement.z == 5 * 256 + 128;
    EXPECT_TRUE(atNearCell || atFarCell) << decoration->placement.z;
    EXPECT_EQ(decoration->placement.x, 384);
    EXPECT_EQ(decoration->placement.y, -5);  // a little above the floor
    FinishView(*world, 0);
    EXPECT_EQ(render.sprites.count(), 0);
}

// Two logic steps' records of a shot in flight between two decorations, and
// the frame drawn half-way between them: where the shot shows, if at all.
TEST_F(FrameTest, AFrameBetweenStepsMovesWhatGlidesAndShowsWhatJumpedWhereItIs) {
    ASSERT_EQ(SetUpText(TwoDecorations), "");
    GameObject* decoration = world->ObjectTable['L'];
    GameObject* clone = AddClone(FlagSeeThrough);
    ASSERT_NE(clone, nullptr);
    GameObject& shot = *clone;
    Placement camera;
    camera.x = 384;
    camera.z = 128;
    camera.y = -100;

    struct Moment {
        int32_t z;
        uint16_t relocations;
        bool flying;
    };
    // A step's record: the view made from the camera, where everything stood.
    auto record = [&](Moment m, bool seen) {
        shot.placement.z = m.z;
        shot.relocations = m.relocations;
        shot.flags = static_cast<uint16_t>(m.flying ? (shot.flags | FlagInFlight) : (shot.flags & ~FlagInFlight));
        world->activeClones = m.flying ? 1 : 0;
        RenderView(*world, camera, render.viewRecord);
        StepRecord& step = render.motion.next();
        step.camera = camera;
        for (int32_t code = 0; code < ObjectTableSize; ++code) step.objects[code] = PoseOf(world->ObjectTable[code]);
        step.sprites.clear();
        for (const SpriteRecord& sprite : render.madeSprites)
            if (seen || sprite.owner != &shot) step.sprites.push_back(sprite);
        render.motion.commit();
    };
    // The screen column of the sprite a foot at (384, -50, z) makes.
    auto columnAt = [&](int32_t z) {
        const SpriteFace face(render.view, FacePoint{384, -50, z}, shot.height(), decoration->picture->width, shot.flags,
                              decoration->picture, 0);
        return face.vertices[0].x + 1000 * face.vertices[2].y;
    };
    const struct {
        const char* what;
        Moment before, after;
        bool seenAfter;     // the latest step's view made the shot's sprite
        int32_t shownAt;    // 0: not shown
    } cases[] = {
        {"flying on", {900, 0, true}, {1300, 0, true}, true, 1100},
        {"fired again", {900, 0, true}, {1300, 1, true}, true, 1300},
        {"just fired", {900, 0, false}, {1300, 1, true}, true, 1300},
        {"seen by the step before only", {900, 0, true}, {1300, 0, true}, false, 1100},
        {"gone", {900, 0, true}, {1300, 0, false}, false, 0},
    };
    for (const auto& c : cases) {
        render.motion.forget();
        record(c.before, true);
        record(c.after, c.seenAfter);
        RenderInBetween(*world, render.motion, FractionOne / 2, render.viewRecord);
        std::vector<int32_t> columns;
        for (int32_t i = 0; i < render.sprites.count(); ++i) {
            const SpriteFace& sprite = *render.sprites.at(i);
            columns.push_back(sprite.vertices[0].x + 1000 * sprite.vertices[2].y);
        }
        const size_t decorations = 2;
        ASSERT_EQ(columns.size(), decorations + (c.shownAt != 0 ? 1 : 0)) << c.what;
        if (c.shownAt != 0) {
            EXPECT_NE(std::find(columns.begin(), columns.end(), columnAt(c.shownAt)), columns.end()) << c.what;
        }
        FinishView(*world, 1);
    }

    // A thing seen by the step before only shows while its cell still holds it.
    render.motion.forget();
    record({900, 0, false}, true);
    const int32_t nearCell = 3 * 3 + 1;  // rows are listed from the far end
    world->ThingMap[nearCell] = BlankCode;
    record({900, 0, false}, true);
    RenderInBetween(*world, render.motion, FractionOne / 2, render.viewRecord);
    EXPECT_EQ(render.sprites.count(), 1) << "the picked-up thing is gone at once";
    FinishView(*world, 1);
    world->ThingMap[nearCell] = static_cast<uint8_t>('L');
}

TEST_F(FrameTest, LeavingTheMapClearsTheWindowAndTheDepthBuffer) {
    ASSERT_EQ(SetUpText(RenderLevel(1, 1, " \n")), "");
    render.viewRecord.viewSize = 16;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) FrameBufferView.rows[y][x] = 0x1234;
    DepthBuffer.rows[40][100] = 7;
    world->mapViewFlag = 1;
    LeaveMapView(*world);
    EXPECT_EQ(world->mapViewFlag, 0);
    EXPECT_EQ(FrameBufferView.rows[50][40], 0);     // the window's corners
    EXPECT_EQ(FrameBufferView.rows[149][279], 0);
    EXPECT_EQ(FrameBufferView.rows[49][40], 0x1234);  // outside it
    EXPECT_EQ(FrameBufferView.rows[50][39], 0x1234);
    EXPECT_EQ(CountPixels(0), 240 * 100);
    EXPECT_EQ(DepthBuffer.rows[40][100], 0xFFFF);
}

}  // namespace
}  // namespace zttest
