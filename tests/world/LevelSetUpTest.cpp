/*
 * Builds worlds from level texts with SetUpText and checks what set-up makes of them: the copied
 * sizes and maps, the faces built for each cell, the player's and monsters' places, the level's
 * treasure and monster totals, object slot handling and ObjectAhead. Cells are looked up with
 * cellOf(column, row), and each cell's face list ends at a null pointer, which FacesOf walks. A
 * failed set-up returns its message and leaves no objects in the world.
 */
#include <vector>

#include "objects/Door.h"
#include "objects/Monster.h"
#include "objects/TriggerFloor.h"
#include "render/DoorFace.h"
#include "render/FloorCeilingFace.h"
#include "render/WallFace.h"
#include "resources/ResourceGetters.h"
#include "world/MathTables.h"
#include "world/WorldTest.h"

namespace zttest {
namespace {

// The 'M' record that set-up takes as the player, with THING as its picture.
const std::string PlayerRecord = "Sprite=THING 0\nM 1 24 1 300 0 100 0 10 100 0 100 0 0 0 0 0 0 0 0 s1 s2 0 0 0\n";
// A monster with ANIM as its walk, attack and death sequences; hit points
// and speed are filled in.
std::string MonsterRecord(char code, int speed, int hitPoints) {
    // The speed goes into the seventh field and the hit points after the two names a1 and a2; a
    // negative hit-point count makes the monster dormant.
    return std::string("Flic=ANIM\n") + code + " 9 24 1 300 0 " + std::to_string(speed) + " 0 10 ANIM ANIM a1 a2 " +
           std::to_string(hitPoints) + " 2000 x 1 2 5 _ 0 1 grr\n";
}

class LevelSetUpTest : public WorldTest {
protected:
    std::vector<Face*> FacesOf(int column, int row) const {
        std::vector<Face*> faces;
        // Walks the cell's face array until the null entry, keeping the order set-up built.
        for (Face** face = world->cellFaces[world->cellOf(column, row)]; *face != nullptr; ++face) faces.push_back(*face);
        return faces;
    }
};

TEST_F(LevelSetUpTest, CopiesTheLevelAndBuildsItsTables) {
    ASSERT_EQ(SetUpText(LevelHead(3, 2, 512) + PlayerRecord + "[TMap]\nWWW\nWMW\n[FCMap]\n...\n.h.\n"), "");
    EXPECT_EQ(world->width, 3);
    EXPECT_EQ(world->length, 2);
    EXPECT_EQ(world->cellCount, 6);
    EXPECT_EQ(world->rowStride, 3);
    EXPECT_EQ(world->cellSide, 512);
    EXPECT_EQ(world->palette[10], 0x40);
    EXPECT_EQ(worldState.current, world.get());
    // The ray step table is rebuilt for this level's cell side, 512 in 16.16 fixed point.
    EXPECT_EQ(RayStepTable.x[90], 512 << 16);
    // Set-up takes the objects out of the description, so only the world's table still holds them.
    EXPECT_EQ(levelReader.description.objects['W'], nullptr);  // the world owns the objects now
    ASSERT_NE(world->ObjectTable['W'], nullptr);
}

TEST_F(LevelSetUpTest, OneCellLevelHasOnlyItsFloorAndCeiling) {
    // One cell with no neighbours, so no wall face is made and the single face is its floor and
    // ceiling.
    ASSERT_EQ(SetUpText(LevelHead(1, 1) + "[TMap]\n \n[FCMap]\nh\n"), "");
    std::vector<Face*> faces = FacesOf(0, 0);
    ASSERT_EQ(faces.size(), 1u);
    auto* floor = dynamic_cast<FloorCeilingFace*>(faces[0]);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->faceClass, FaceHorizontal);
    EXPECT_EQ(floor->flags, 24);
    EXPECT_EQ(floor->baseY, -200);
    EXPECT_EQ(floor->ceilingHeight, 800);
    EXPECT_EQ(floor->size, 256);
    EXPECT_EQ(floor->centreX, 128);
    EXPECT_EQ(floor->ceilingPicture, getSprite("CEIL"));
    EXPECT_EQ(floor->floorPicture, getSprite("FLOOR"));
    EXPECT_EQ(floor->IsTemporary(), 0);
}

TEST_F(LevelSetUpTest, AStepDownGivesOneLowerWallOfHeightEPlusOne) {
    // The two cells' floors differ, so a step face appears in cell 1 only, before its floor face.
    ASSERT_EQ(SetUpText(LevelHead(2, 1) + "[TMap]\n  \n[FCMap]\n.h\n"), "");
    EXPECT_EQ(FacesOf(0, 0).size(), 1u);
    std::vector<Face*> faces = FacesOf(1, 0);
    ASSERT_EQ(faces.size(), 2u);
    auto* step = dynamic_cast<WallFace*>(faces[0]);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->yBottom - step->yTop, 201);  // E + 1
    EXPECT_EQ(step->yBottom, 0);                 // down to the lower floor
    EXPECT_EQ(step->faceClass, FaceConstantX);   // toward the west neighbour
    // Drawn on the cell's edge, where the lower floor meets it, and sorted
    // as if it stood one unit outside the cell.
    EXPECT_EQ(step->x0, 256);
    EXPECT_EQ(step->z0, 256);
    EXPECT_EQ(step->z1, 0);
    EXPECT_EQ(step->centreX, 255);
    EXPECT_EQ(step->vBottom, 200);
    // Frame 1 of the STEP sequence is used for a step facing west.
    EXPECT_EQ(step->texture, frameAt(getFlic("STEP"), 1, 0).sprite);
    EXPECT_EQ(step->texture->flags, 0);
    EXPECT_EQ(step->textureReference, nullptr);
    EXPECT_NE(dynamic_cast<FloorCeilingFace*>(faces[1]), nullptr);
}

TEST_F(LevelSetUpTest, AHigherCeilingNextDoorGivesAnUpperWall) {
    // 'c' has a ceiling of 2000 against 1000 next door, so cell 0 gets a wall from its own ceiling
    // up to the higher one.
    ASSERT_EQ(SetUpText(LevelHead(2, 1) + "c 0 16 1 0 0 2000 CEIL FLOOR STEP STEP\n[TMap]\n  \n[FCMap]\n.c\n"), "");
    std::vector<Face*> faces = FacesOf(0, 0);
    ASSERT_EQ(faces.size(), 2u);
    auto* upper = dynamic_cast<WallFace*>(faces[0]);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->yBottom, -1000);
    EXPECT_EQ(upper->yTop, -2001);
    EXPECT_EQ(upper->faceClass, FaceConstantX);  // toward the east neighbour, angle 270
    EXPECT_EQ(upper->x0, 256);  // on the cell's edge, where its ceiling ends
    EXPECT_EQ(upper->centreX, 256 + 2);  // sorted two units beyond it
    EXPECT_EQ(upper->vBottom, 1000);
}

TEST_F(LevelSetUpTest, WallBlocksShowSidesOnlyTowardOpenCells) {
    // The wall block has open cells only to the east; the map border to the west gets no face.
    ASSERT_EQ(SetUpText(LevelHead(3, 1) + "[TMap]\nW  \n[FCMap]\n...\n"), "");
    std::vector<Face*> faces = FacesOf(0, 0);
    ASSERT_EQ(faces.size(), 1u);  // no floor under a wall block
    auto* side = dynamic_cast<WallFace*>(faces[0]);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->x0, 32);  // angle 270 at x = width of the floor's picture
    EXPECT_EQ(side->yTop, -1000);
    EXPECT_EQ(side->vBottom, 1000);
    EXPECT_EQ(side->flags, 2);
    EXPECT_EQ(side->texture, frameAt(getFlic("STEP"), 1, 0).sprite);  // frame 1 toward east and west
}

TEST_F(LevelSetUpTest, DoorsStandAcrossTheOpenDirection) {
    // Scale 2 on the 48 x 40 DOOR picture gives the width 96 and the top -80; the face's z0 is the
    // cell's middle.
    const std::string door = "Sprite=DOOR 0\nD 7 16 2 0 0 1 1 3000\n";
    ASSERT_EQ(SetUpText(LevelHead(3, 3) + door + "[TMap]\nW W\nWDW\nW W\n[FCMap]\n...\n...\n...\n"), "");
    std::vector<Face*> faces = FacesOf(1, 1);
    ASSERT_EQ(faces.size(), 2u);
    auto* face = dynamic_cast<DoorFace*>(faces[1]);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->side, 1);  // a wall block to the west
    EXPECT_EQ(face->width, 96);
    EXPECT_EQ(face->z0, 256 + 48);
    EXPECT_EQ(face->x1, 256 + 96);
    EXPECT_EQ(face->yTop, -80);
    // The object is opaque, but its face is not marked opaque.
    EXPECT_EQ(face->flags & FaceOpaque, 0);
    auto* object = static_cast<Door*>(world->ObjectTable['D']);
    EXPECT_TRUE(object->flags & FlagOpaque);
    EXPECT_EQ(face->texture, &object->pictureCopy);
    EXPECT_EQ(object->pictureCopy.pixels, getSprite("DOOR")->pixels);
    EXPECT_EQ(object->pictureCopy.period, 1);
}

TEST_F(LevelSetUpTest, TheFirstFileRowGetsTheLargestZ) {
    // Three file rows: the first one is row 2, the last one row 0.
    ASSERT_EQ(SetUpText(LevelHead(2, 3) + "[TMap]\nWW\n W\n  \n[FCMap]\n.h\n..\n..\n"), "");
    EXPECT_EQ(world->ThingMap[world->cellOf(0, 2)], 'W');
    EXPECT_EQ(world->ThingMap[world->cellOf(0, 1)], ' ');
    EXPECT_EQ(world->FloorCeilingMap[world->cellOf(1, 2)], 'h');
    EXPECT_EQ(world->FloorCeilingMap[world->cellOf(1, 0)], '.');
}

TEST_F(LevelSetUpTest, PlayerMovesIntoTheMovingMapAtTheCellCentre) {
    // The player's cell keeps a blank in the thing map and moves 'M' to the moving map; row 0 is
    // the last file row, so the centre z is 128.
    ASSERT_EQ(SetUpText(LevelHead(3, 2) + PlayerRecord + "[TMap]\nW  \n M \n[FCMap]\n...\n.h.\n"), "");
    const int32_t cell = world->cellOf(1, 0);
    EXPECT_EQ(world->MovingMap[cell], 'M');
    EXPECT_EQ(world->ThingMap[cell], ' ');
    GameObject* player = world->ObjectTable['M'];
    EXPECT_EQ(world->player, player);
    EXPECT_EQ(world->viewer, player);
    EXPECT_EQ(player->placement.x, 256 + 128);
    EXPECT_EQ(player->placement.z, 128);
    EXPECT_EQ(player->placement.y, -500);
    EXPECT_EQ(world->playerPlacement.y, -500);
    EXPECT_EQ(world->MovingMap[world->cellOf(0, 0)], ' ');
}

TEST_F(LevelSetUpTest, TwoPlayerCellsBothEnterTheMovingMapAndTheLastOneStarts) {
    // Both cells are marked in the moving map; the start place comes from the later cell in the
    // scan, column 2.
    ASSERT_EQ(SetUpText(LevelHead(3, 1) + PlayerRecord + "[TMap]\nM M\n[FCMap]\n...\n"), "");
    EXPECT_EQ(world->MovingMap[0], 'M');
    EXPECT_EQ(world->MovingMap[2], 'M');
    EXPECT_EQ(world->playerPlacement.x, 2 * 256 + 128);
}

TEST_F(LevelSetUpTest, TreasureItemsAddUpToTheLevelsTotal) {
    // The 70 left from an earlier level is replaced, not added to, since the expected total is 55.
    worldState.treasureTotal = 70;  // what an earlier level counted
    const std::string records = "Sprite=THING 0\ng 3 24 1 0 0 99 25 Gold\nc 3 24 1 0 0 99 5 Coins\ne 3 24 1 0 0 2 50 Health\n";
    ASSERT_EQ(SetUpText(LevelHead(4, 2) + records + "[TMap]\ngc e\n g  \n[FCMap]\n....\n....\n"), "");
    EXPECT_EQ(worldState.treasureTotal, 25 + 5 + 25);  // every cell counts; health does not
}

TEST_F(LevelSetUpTest, MonstersAreCountedUnlessDormantOrStationary) {
    worldState.monsterTotal = 0;
    // 'd' has negative hit points and is dormant; 's' has speed 0 and is stationary; 't' is a
    // trigger floor whose spawn list names them.
    const std::string records = MonsterRecord('a', 50, 30) + MonsterRecord('d', 50, -30) + MonsterRecord('s', 0, 30) +
                                "Sprite=FLOOR 0\nt 13 16 1 0 0 900 CEIL FLOOR STEP STEP a 0 d d s\n";
    ASSERT_EQ(SetUpText(LevelHead(4, 1) + records + "[TMap]\nads \n[FCMap]\n...t\n"), "");
    EXPECT_EQ(world->MovingMap[0], 'a');
    EXPECT_EQ(world->MovingMap[1], ' ');  // dormant: out of the thing map, not yet in play
    EXPECT_EQ(world->ThingMap[1], ' ');
    EXPECT_EQ(world->MovingMap[2], 's');
    auto* dormant = static_cast<Monster*>(world->ObjectTable['d']);
    EXPECT_EQ(dormant->dormant, 1);
    // The dormant monster's hit points are stored as positive.
    EXPECT_EQ(dormant->hitPoints, 30);
    EXPECT_EQ(dormant->startPlacement.x, 256 + 128);
    EXPECT_EQ(dormant->startPlacement.y, -300);
    auto* trigger = static_cast<TriggerFloor*>(world->ObjectTable['t']);
    EXPECT_STREQ(trigger->spawnList, "dds");
    EXPECT_EQ(trigger->placement.x, 3 * 256 + 128);
    // 'a' once, and 'd' twice from the trigger floor; 's' never.
    EXPECT_EQ(worldState.monsterTotal, 3);
}

TEST_F(LevelSetUpTest, FirstUnknownCodeInRowOrderIsReported) {
    struct Case {
        std::string maps;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"[TMap]\nx\ny\n[FCMap]\n.\n.\n", "\nObject \"y\" in TMAP not created"},  // rows are turned first
        {"[TMap]\n \nq\n[FCMap]\n.\nr\n", "\nObject \"q\" in TMAP not created"},  // thing map first
        {"[TMap]\n \n \n[FCMap]\n.\nr\n", "\nObject \"r\" in FCMAP not created"},
        {"[TMap]\n \n \n[FCMap]\nW\n.\n", "\nObject \"W\" in FCMAP not created: kind 2 is not a floor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetUpText(LevelHead(1, 2) + c.maps), c.expected) << c.maps;
        // Checked after every case, so each failure must leave the table empty.
        EXPECT_EQ(world->ObjectTable['W'], nullptr);  // a failed set-up releases the world
    }
}

TEST_F(LevelSetUpTest, ObjectSlotsAreTakenFromEmptyOrFreeEntries) {
    ASSERT_EQ(SetUpText(LevelHead(1, 1) + "[TMap]\n \n[FCMap]\n.\n"), "");
    ObjectRecord record;
    record.picture = getSprite("THING");
    // Fills every empty slot so none is left for AllocateObjectSlot.
    for (int code = 0; code < ObjectTableSize; ++code)
        if (world->ObjectTable[code] == nullptr) SetObjectSlot(*world, code, new GameObject(record));
    EXPECT_EQ(AllocateObjectSlot(*world), -1);
    EXPECT_EQ(world->activeClones, 0);
    world->ObjectTable['k']->flags |= FlagFree;
    EXPECT_EQ(AllocateObjectSlot(*world), 'k');
    // A slot whose object has FlagFree is emptied and returned, and counts as one active clone.
    EXPECT_EQ(world->ObjectTable['k'], nullptr);  // the finished clone was destroyed
    EXPECT_EQ(world->activeClones, 1);
    // Allocating does not fill the slot, so the same empty slot is returned again.
    EXPECT_EQ(AllocateObjectSlot(*world), 'k');
    ReleaseObjectSlot(*world, 'a');
    EXPECT_EQ(world->ObjectTable['a'], nullptr);
    // With both 'a' and 'k' empty, 'a' is returned, the lower code.
    EXPECT_EQ(AllocateObjectSlot(*world), 'a');
}

TEST_F(LevelSetUpTest, ObjectAheadStepsAlongTheHeading) {
    ASSERT_EQ(SetUpText(LevelHead(3, 3) + "[TMap]\nWWW\nW W\nWWW\n[FCMap]\n...\n.h.\n...\n"), "");
    Placement probe;
    probe.x = probe.z = 256 + 128;
    probe.step = -256;
    probe.heading = 0;  // a forward step goes toward +z
    // ObjectAhead moves the probe by its step along the heading and returns the object found at
    // the new place in the chosen grid.
    EXPECT_EQ(ObjectAhead(*world, probe, ThingGrid, false), world->ObjectTable['W']);
    EXPECT_EQ(probe.z, 256 + 128 + 256);
    probe.step = 0;
    EXPECT_EQ(ObjectAhead(*world, probe, FloorCeilingGrid, false), world->ObjectTable['.']);
    Placement tilted;
    tilted.x = tilted.z = 256 + 128;
    tilted.step = 1000;
    tilted.heading = 90;
    tilted.pitch = 60;
    // With the pitch flag set, the step is split between the horizontal move and y.
    EXPECT_EQ(ObjectAhead(*world, tilted, MovingGrid, true), world->ObjectTable[' ']);
    EXPECT_EQ(tilted.x, 256 + 128 + 499);  // 1000 * cos 60 with the table's truncation
    EXPECT_EQ(tilted.y, 865);  // 1000 * sin 60, truncated
    tilted.x = -5000;  // outside the map: the border cell
    tilted.step = 0;
    EXPECT_EQ(ObjectAhead(*world, tilted, ThingGrid, false), world->ObjectTable['W']);
}

}  // namespace
}  // namespace zttest
