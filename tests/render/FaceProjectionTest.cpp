// How each face class projects itself: one-sided walls and two-sided
// doors, the near clip, floors and ceilings by eye height, sprites near
// the camera, depth keys and the mirrored door outline.

#include <memory>

#include "RenderTest.h"
#include "render/DoorFace.h"
#include "render/FloorCeilingFace.h"
#include "render/SpriteFace.h"
#include "render/WallFace.h"
#include "resources/ResourcesState.h"

namespace zttest {
namespace {

struct SpriteFree {
    void operator()(Sprite* sprite) const { freeSprite(sprite); }
};

class FaceProjectionTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        texture.reset(createSprite(64, 64, 0));
    }
    void TearDown() override {
        texture.reset();
        EXPECT_EQ(resources.liveBlocks, 0);
    }
    // A wall of height 100 at angle 0 (running along x at z) from x to x + width.
    std::unique_ptr<WallFace> Wall(int32_t x, int32_t z, int32_t width, int16_t angle = 0) {
        return std::make_unique<WallFace>(FacePoint{x, 0, z}, 100, width, angle, FaceOpaque, texture.get(), 0, 0, 0,
                                          nullptr);
    }

    std::unique_ptr<Sprite, SpriteFree> texture;
    RecordingBitmap target;
};

// The camera at the origin looks along +z (heading 0); lateral is +x.
TEST_F(FaceProjectionTest, WallsAreSeenOnlyFromTheirFrontAndNotEdgeOn) {
    struct Case {
        const char* name;
        int32_t x0, z0, width;
        int16_t angle;
        bool visible;
    };
    const Case cases[] = {
        {"facing the camera", -200, 1000, 400, 0, true},
        {"from behind", -200, 1000, 400, 180, false},  // angle 180 runs from x + w back to x
        {"edge-on", 0, 1000, 400, 90, false},           // along the line of sight
        {"left of the window", -40000, 1000, 400, 0, false},
    };
    const ViewState view = ViewFrom(0, -50, 0, 0, &target);
    for (const Case& c : cases) {
        // Angle 180 builds its edge at z + w: place it at z 1000 too.
        auto wall = Wall(c.x0, c.angle == 180 ? 1000 - c.width : c.z0, c.width, c.angle);
        wall->ProjectFace(view);
        EXPECT_EQ(wall->visible(), c.visible) << c.name;
    }
}

TEST_F(FaceProjectionTest, DoorsShowFromBothSidesAndEdgeOn) {
    const ViewState view = ViewFrom(0, -50, 0, 0, &target);
    struct Case {
        const char* name;
        FacePoint base;
        int16_t angle;
    };
    // A door runs across the middle of its cell: angle 0 along x at
    // z + w/2, angle 90 along z at x + w/2.
    for (const Case& c : {Case{"across the view", {-200, 0, 800}, 0}, Case{"edge-on", {-200, 0, 800}, 90}}) {
        DoorFace door(c.base, 100, 400, c.angle, FaceOpaque, texture.get(), 0, 0);
        door.ProjectFace(view);
        EXPECT_TRUE(door.visible()) << c.name;
        EXPECT_EQ(door.flags & FaceOpaque, 0) << c.name;
    }
}

TEST_F(FaceProjectionTest, AWallCrossingTheNearDistanceIsCutAndItsTextureShrinks) {
    // Walls along z from depth 0 to depth 256, 100 units to the side: the
    // near distance 128 lies halfway, so each keeps the half of its texture
    // beyond it. Angle 270 runs from z to z + w at x + w, angle 90 from
    // z + w to z at x: the cut end is endpoint 0 in the first, 1 in the second.
    struct Case {
        int32_t baseX;
        int16_t angle;
        int32_t u0, u1, depth0, depth1;
    };
    const ViewState view = ViewFrom(0, -50, 0, 0, &target);
    for (const Case c : {Case{-356, 270, 31, 63, NearDistance, 256}, Case{100, 90, 0, 31, 256, NearDistance}}) {
        WallFace wall(FacePoint{c.baseX, 0, 0}, 100, 256, c.angle, FaceOpaque, texture.get(), 0, 0, 0, nullptr);
        wall.ProjectFace(view);
        ASSERT_TRUE(wall.visible()) << c.angle;
        EXPECT_EQ(wall.u0, c.u0) << c.angle;
        EXPECT_EQ(wall.u1, c.u1) << c.angle;
        EXPECT_EQ(wall.vertices[0].z, c.depth0) << c.angle;
        EXPECT_EQ(wall.vertices[1].z, c.depth1) << c.angle;
        EXPECT_EQ(wall.depthKey, (128 + 256) / 2) << c.angle;
    }
}

TEST_F(FaceProjectionTest, AWallWhollyNearerThanTheNearDistanceIsNotSeen) {
    const ViewState view = ViewFrom(0, -50, 0, 0, &target);
    for (int32_t z : {128, 100, -500}) {
        auto wall = Wall(-200, z, 400);
        wall->depthKey = 77;
        wall->ProjectFace(view);
        EXPECT_FALSE(wall->visible()) << z;
        EXPECT_EQ(wall->depthKey, 0) << z;
    }
    auto justBeyond = Wall(-200, 129, 400);
    justBeyond->ProjectFace(view);
    EXPECT_TRUE(justBeyond->visible());
}

TEST_F(FaceProjectionTest, TheFloorIsDrawnWhileTheEyeIsAboveItAndTheCeilingWhileBelow) {
    // A cell from (-128, 500) to (128, 756) with its floor at y = 0 and its
    // ceiling 1000 above (y = -1000).
    struct Case {
        int32_t eyeY;
        bool floor, ceiling;
    };
    const Case cases[] = {{-500, true, true}, {100, false, true}, {-1100, true, false}};
    std::unique_ptr<Sprite, SpriteFree> floorPicture{createSprite(64, 64, 0)};
    for (const Case& c : cases) {
        target.calls.clear();
        const ViewState view = ViewFrom(0, c.eyeY, 0, 0, &target);
        FloorCeilingFace face(FacePoint{-128, 0, 500}, 1000, 256, FloorCeilingFlags, texture.get(),
                              floorPicture.get(), 0);
        face.ProjectFace(view);
        ASSERT_TRUE(face.visible()) << c.eyeY;
        face.Draw(view);
        bool floorDrawn = false, ceilingDrawn = false;
        for (const FillCall& call : target.calls) {
            EXPECT_EQ(call.kind, FillCall::Perspective);
            (call.sprite == floorPicture.get() ? floorDrawn : ceilingDrawn) = true;
        }
        EXPECT_EQ(floorDrawn, c.floor) << c.eyeY;
        EXPECT_EQ(ceilingDrawn, c.ceiling) << c.eyeY;
    }
}

TEST_F(FaceProjectionTest, AFloorWhollyNearerThanTheNearDistanceIsNotSeen) {
    const ViewState view = ViewFrom(0, -500, 0, 0, &target);
    FloorCeilingFace face(FacePoint{-128, 0, -300}, 1000, 256, FloorCeilingFlags, texture.get(), texture.get(), 0);
    face.ProjectFace(view);
    EXPECT_FALSE(face.visible());
}

TEST_F(FaceProjectionTest, SpritesAtTheNearDistanceOrNearerAreNeverDrawn) {
    struct Case {
        int32_t depth;
        bool visible;
    };
    for (const Case c : {Case{100, false}, Case{128, false}, Case{129, true}, Case{2000, true}}) {
        target.calls.clear();
        const ViewState view = ViewFrom(0, -50, 0, 0, &target);
        SpriteFace sprite(view, FacePoint{0, 0, c.depth}, 100, 64, 8, texture.get(), 0);
        EXPECT_EQ(sprite.visible(), c.visible) << c.depth;
        sprite.Draw(view);
        EXPECT_EQ(target.calls.size(), c.visible ? 1u : 0u) << c.depth;
        if (!c.visible) continue;
        EXPECT_EQ(sprite.depthKey, c.depth - 64 / 4);
        EXPECT_EQ(target.calls[0].vertices[0].z, c.depth - 50);  // pulled toward the camera
        EXPECT_TRUE(texture->flags & SpriteKeyed);
    }
}

// A 320 x 200 view from 50 above the floor: a sprite 64 wide and 100 high
// at depth 1024 spans (lateral -/+ 32) / 8 columns from 159 and its foot's
// height -50 to +50 / 8 rows from 99 (arithmetic shifts round down).
TEST_F(FaceProjectionTest, ASpriteIsSeenWhileAnyOfItReachesIntoTheWindow) {
    struct Case {
        const char* what;
        int32_t lateral, footY, width;
        bool visible;
        int32_t depthKey;
    };
    const Case cases[] = {
        {"ahead", 0, 0, 64, true, 1024 - 16},
        {"its right edge on column 0", -1304, 0, 64, true, 1008},
        {"wholly left of the window", -1305, 0, 64, false, 0},
        {"its left edge on column 319", 1319, 0, 64, true, 1008},
        {"wholly right of the window", 1320, 0, 64, false, 0},
        {"its foot on row 1", 0, -834, 64, true, 1008},
        {"its foot on row 0: above the window", 0, -835, 64, false, 0},
        {"its top on row 198", 0, 849, 64, true, 1008},
        {"its top on the window's last row", 0, 850, 64, false, 0},
        {"a key of a quarter of the width, rounded down", 0, 0, 70, true, 1024 - 17},
        {"wider than four times its depth: key 0", 0, 0, 5000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target.calls.clear();
        const ViewState view = ViewFrom(0, -50, 0, 0, &target);
        SpriteFace sprite(view, FacePoint{c.lateral, c.footY, 1024}, 100, c.width, 8, texture.get(), 0);
        EXPECT_EQ(sprite.visible(), c.visible);
        EXPECT_EQ(sprite.depthKey, c.depthKey);
        sprite.Draw(view);
        EXPECT_EQ(target.calls.size(), c.visible ? 1u : 0u);
    }
}

TEST_F(FaceProjectionTest, ADoorSeenFromBehindIsMirroredAndPulledTowardTheCamera) {
    struct Case {
        int16_t heading;
        int32_t z;
        bool mirrored;
    };
    // Looking along +z from z = 0 at a door at z = 1000, then along -z from
    // z = 2000 at the same door.
    for (const Case c : {Case{0, 0, false}, Case{180, 2000, true}}) {
        target.calls.clear();
        const ViewState view = ViewFrom(0, -50, c.z, c.heading, &target);
        DoorFace door(FacePoint{-200, 0, 800}, 100, 400, 0, 0, texture.get(), 0, 0);
        door.ProjectFace(view);
        ASSERT_TRUE(door.visible());
        door.Draw(view);
        ASSERT_EQ(target.calls.size(), 1u);
        // The shared picture is never marked: a mirrored quad is handed to
        // the fill walked the other way round (down its first side first).
        EXPECT_EQ(texture->flags & SpriteReversedOutline, 0) << c.heading;
        const auto& v = target.calls[0].vertices;
        EXPECT_EQ(v[1].x == v[0].x && v[1].y > v[0].y, c.mirrored) << c.heading;
        EXPECT_EQ(target.calls[0].vertices[0].z, 1000 - 250);
        EXPECT_EQ(door.depthKey, 1000 - 250 - 400 / 4);
    }
}

TEST_F(FaceProjectionTest, TheDoorSideFlagStartsTheOutlineAtItsOtherEnd) {
    const ViewState view = ViewFrom(0, -50, 0, 0, &target);
    DoorFace side0(FacePoint{-200, 0, 800}, 100, 400, 0, 0, texture.get(), 0, 0);
    DoorFace side1(FacePoint{-200, 0, 800}, 100, 400, 0, 0, texture.get(), 0, 1);
    side0.ProjectFace(view);
    side1.ProjectFace(view);
    for (int i = 0; i < 4; ++i) {
        const int j = i ^ 1;  // 0 <-> 1, 2 <-> 3
        EXPECT_EQ(side1.vertices[i].x, side0.vertices[j].x) << i;
        EXPECT_EQ(side1.vertices[i].y, side0.vertices[j].y) << i;
    }
}

}  // namespace
}  // namespace zttest
