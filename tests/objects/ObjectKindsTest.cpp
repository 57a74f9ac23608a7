/*
 * Loads single record lines into a level of one cell and checks how each object kind reads its
 * fields and sets up its pictures, states, tables and per-step entries. Read wraps the records in
 * a level header, loads the text, and returns the object under the code, cast to the kind asked
 * for. The tests then read fields and call currentPicture, interact, step and the picture
 * selectors. Some tests set flags on frames of cached flics and check that the object's own
 * pictures keep their flags.
 */
#include "objects/Door.h"
#include "objects/LiquidFloor.h"
#include "objects/Monster.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "objects/TriggerFloor.h"
#include "objects/WallBlock.h"
#include "objects/Weapon.h"
#include "resources/ResourceGetters.h"
#include "world/WorldTest.h"

namespace zttest {
namespace {

// Each kind's object read from a record line of an otherwise empty level.
class ObjectKindsTest : public WorldTest {
protected:
    // Each call loads a new level text of width and length 1 with cell side 256, so one test can
    // read several objects in turn. The cast does not check the object's type, so the code must
    // name an object of Kind.
    template <typename Kind>
    Kind& Read(const std::string& records, char code) {
        const std::string level = "[Game Ini]\nLevel Width=1\nLevel Length=1\nCell Side=256\n[Game Object]\n" + records;
        EXPECT_EQ(LoadText(level), "");
        GameObject* object = Object(code);
        EXPECT_NE(object, nullptr);
        return *static_cast<Kind*>(object);
    }
    // Tests compare object pictures to these sprites by pointer, so a match means the very frame
    // of the cached flic.
    Sprite* Frame(const char* flic, int16_t frame, int16_t angle = 0) { return frameAt(getFlic(flic), frame, angle).sprite; }
};

TEST_F(ObjectKindsTest, PlayerReadsSpeedStatsAndSounds) {
    auto& player = Read<Player>("Sprite=THING 0\nM 1 24 1 300 0 120 90 12 100 5 150 50 4 5 6 7 8 9 3 s1 s2 12 13 14\n", 'M');
    EXPECT_EQ(player.placement.speed, 120);
    EXPECT_EQ(player.placement.heading, 90);
    EXPECT_EQ(player.placement.turnSpeed, 12);
    // The eleven numbers after the turn speed fill stats 0 to 10. Stat 11 stays 0, and the three
    // numbers after the two sound names fill stats 12 to 14.
    const int16_t stats[15] = {100, 5, 150, 50, 4, 5, 6, 7, 8, 9, 3, 0, 12, 13, 14};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(player.stats[i], stats[i]) << i;
    EXPECT_NE(player.sound1, nullptr);
    EXPECT_NE(player.hurtSound, nullptr);
    EXPECT_EQ(player.isPlayer, 1);
    EXPECT_EQ(player.bobAmplitude, 20);
    EXPECT_EQ(player.aimCone, 30);
    EXPECT_EQ(player.launchOffset, -100);
    EXPECT_EQ(player.placement.radius, 238);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.unarmed, 1);
    EXPECT_EQ(player.ownCode, 'M');
    EXPECT_EQ(player.height(), 300);  // the eye height
    EXPECT_EQ(objects.player, &player);
    // Releasing the level's objects clears the global player pointer again.
    ReleaseDescriptionObjects(levelReader.description);
    EXPECT_EQ(objects.player, nullptr);
}

TEST_F(ObjectKindsTest, MonsterReadsItsListAndSetsUpItsStates) {
    // Set beforehand so the test can show that reading a monster resets both counters to 0.
    objects.killCount = 7;
    objects.pitchSpread = 2;
    auto& monster = Read<Monster>(
        "Sprite=THING 0\nFlic=VIEWS\nSound=growl\n"
        "m 9 24 2 300 0 40 400 9 ANIM STEP hit die -25 3000 9 3 2 -50 k -60 4 anything goes\n",
        'm');
    EXPECT_EQ(monster.placement.speed, 40);
    EXPECT_EQ(monster.stationary, 0);
    // The hit points -25 mark the monster dormant, and their size, 25, becomes both its hit points
    // and its starting hit points.
    EXPECT_EQ(monster.dormant, 1);
    EXPECT_EQ(monster.hitPoints, 25);
    EXPECT_EQ(monster.startHitPoints, 25);
    EXPECT_EQ(monster.awareness, 3000);
    EXPECT_EQ(monster.projectileCode, '9');
    EXPECT_EQ(monster.burstSize, 3);
    EXPECT_EQ(monster.burstPause, 2);
    // A negative wander period, -50, gives a patroller with period 50 that starts turned. Its
    // patrol heading is the heading 400 brought into range, 400 - 360 = 40, while the idle state's
    // view angle keeps 400 as read.
    EXPECT_EQ(monster.wanderPeriod, 50);
    EXPECT_EQ(monster.chase.patrol, 1);
    EXPECT_EQ(monster.chase.patrolTurned, 1);
    EXPECT_EQ(monster.chase.patrolHeading, 40);
    EXPECT_EQ(monster.dropCode, 'k');
    EXPECT_EQ(monster.launchOffset, -60);
    EXPECT_EQ(monster.shootFrame, 4);
    EXPECT_EQ(monster.inactive, 1);
    EXPECT_EQ(monster.state, &monster.idle);
    EXPECT_EQ(objects.killCount, 0);
    EXPECT_EQ(objects.pitchSpread, 0);
    // The states: idle and chase walk, melee and shoot attack, death dies.
    EXPECT_EQ(monster.idle.flic, getFlic("VIEWS"));
    EXPECT_EQ(monster.idle.sound, monster.sound.get());
    EXPECT_EQ(monster.idle.viewAngle, 400);
    EXPECT_EQ(monster.idle.monster, &monster);
    // Only the idle state gets the record's sound; chase has none.
    EXPECT_EQ(monster.chase.sound, nullptr);
    EXPECT_EQ(monster.melee.flic, getFlic("ANIM"));
    EXPECT_EQ(monster.shoot.sound, monster.attackSound.get());
    EXPECT_EQ(monster.death.flic, getFlic("STEP"));
    EXPECT_EQ(monster.death.sound, monster.deathSound.get());
    EXPECT_EQ(monster.picture, monster.idle.picture);
    EXPECT_EQ(monster.picture, Frame("VIEWS", 0, 400));
    Sprite* shown = monster.currentPicture();
    // The radius is half the shown picture's width times the record's scale, which is 2 here.
    EXPECT_EQ(monster.placement.radius, shown->width / 2 * 2);
}

TEST_F(ObjectKindsTest, StationaryMonsterAndItsText) {
    auto& monster = Read<Monster>("Sprite=THING 0\nFlic=ANIM\ns 9 24 1 300 0 0 0 9 ANIM ANIM a b 30 100 x 0 0 5 _ 0 1\n", 's');
    // Speed 0 makes it stationary, positive hit points (30) leave it awake, and a positive wander
    // period (5) gives no patrol.
    EXPECT_EQ(monster.stationary, 1);
    EXPECT_EQ(monster.dormant, 0);
    EXPECT_EQ(monster.chase.patrol, 0);
    EXPECT_EQ(monster.wanderPeriod, 5);
    // The text that ends the line is not used, however long it is.
    const std::string line = "[Game Ini]\nLevel Width=1\nLevel Length=1\nCell Side=256\n[Game Object]\nSprite=THING 0\nFlic=ANIM\ns 9 24 1 300 0 0 0 9 ANIM ANIM a b 30 100 x 0 0 5 _ 0 1 ";
    // Lengths of 38, 39 and 200 characters all load without an error text.
    for (int length : {38, 39, 200}) EXPECT_EQ(LoadText(line + std::string(length, 't') + "\n"), "") << length;
}

TEST_F(ObjectKindsTest, WeaponRegistersInItsSlot) {
    // The message keeps the blank that separates it from the amount, as " A shotgun!" shows.
    auto& weapon = Read<Weapon>("Sprite=THING 0\nFlic=ANIM\nw 10 24 1 0 0 3 2 53 40 A shotgun!\n", 'w');
    EXPECT_EQ(weapon.slot, 3);
    EXPECT_EQ(weapon.fireFrame, 2);
    EXPECT_EQ(weapon.giveCode, 53);
    EXPECT_EQ(weapon.amount, 40);
    EXPECT_STREQ(weapon.message, " A shotgun!");
    EXPECT_EQ(objects.WeaponTable[3], &weapon);
    // Releasing the objects also empties the weapon's slot in the shared table.
    ReleaseDescriptionObjects(levelReader.description);
    EXPECT_EQ(objects.WeaponTable[3], nullptr);
}

TEST_F(ObjectKindsTest, ItemMessageKeepsItsLeadingBlanks) {
    auto& item = Read<Item>("Sprite=THING 0\ni 3 24 1 0 0 0 25  First aid\n", 'i');
    EXPECT_EQ(item.giveCode, 0);
    EXPECT_EQ(item.amount, 25);
    EXPECT_STREQ(item.message, "  First aid");
    // Counting the separating blank, 38 characters make 39, which still fit whole.
    auto& full = Read<Item>("Sprite=THING 0\nj 3 24 1 0 0 99 1 " + std::string(38, 'x') + "\n", 'j');
    EXPECT_EQ(std::string(full.message), " " + std::string(38, 'x'));
    // A longer message is cut to its first 39 characters, the blank included.
    auto& cut = Read<Item>("Sprite=THING 0\nk 3 24 1 0 0 99 1 " + std::string(38, 'y') + "z and more\n", 'k');
    EXPECT_EQ(std::string(cut.message), " " + std::string(38, 'y'));
}

TEST_F(ObjectKindsTest, ProjectileMovesForwardAndMayHurtItsOwnKind) {
    // Speed 300 is stored as step -300 and height 120 as y -120. A negative damage, -15, gives
    // damage 15 and turns on friendly fire.
    auto& shot = Read<Projectile>("Sprite=THING 0\nFlic=ANIM\n1 8 24 1 120 0 300 7 STEP -15 ANIM\n", '1');
    EXPECT_EQ(shot.placement.step, -300);
    EXPECT_EQ(shot.reserved, 7);
    EXPECT_EQ(shot.damage, 15);
    EXPECT_EQ(shot.friendlyFire, 1);
    EXPECT_EQ(shot.creatureHitFlic, getFlic("STEP"));
    EXPECT_EQ(shot.wallHitFlic, getFlic("ANIM"));
    EXPECT_EQ(shot.placement.y, -120);
}

TEST_F(ObjectKindsTest, DoorKeepsAPrivatePictureHeaderAndSlidesIt) {
    auto& door = Read<Door>("Sprite=DOOR 64\nD 7 25 1 0 0 2 1 3000\n", 'D');
    EXPECT_EQ(door.keyMask, 2);
    EXPECT_EQ(door.doorType, 1);
    EXPECT_EQ(door.closeDelay, 3000);
    EXPECT_EQ(door.savedFlags, 25);
    EXPECT_EQ(door.flags, 1);  // passable and see-through cleared; see-through before, so not opaque
    EXPECT_EQ(door.doorState, DoorClosed);
    EXPECT_EQ(door.span, 1);
    Sprite* shared = getSprite("DOOR");
    EXPECT_EQ(door.picture, &door.pictureCopy);
    // The door draws from its own copy of the sprite header, which shares the cached sprite's
    // pixels, so changing the copy leaves the cache alone.
    EXPECT_EQ(door.pictureCopy.pixels, shared->pixels);
    door.span = 12;
    door.frameIndex = 20;
    // With span 12 and frame index 20 the copy gets period 12 and phase 12, the index capped at
    // the span. It also gets the record's sprite flag 64 plus translucency.
    Sprite* shown = door.currentPicture();
    EXPECT_EQ(shown->period, 12);
    EXPECT_EQ(shown->phase, 12);
    EXPECT_EQ(shown->flags, 64 | FlagTranslucent);
    EXPECT_EQ(shared->period, 1);  // the cached picture is untouched
    // Flags 16 read as opaque. This door has key mask 0, type 10 and close delay 0.
    auto& solid = Read<Door>("Sprite=DOOR 0\nS 7 16 1 0 0 0 10 0\n", 'S');
    EXPECT_EQ(solid.flags, FlagOpaque);
    solid.frameIndex = 5;
    EXPECT_EQ(solid.currentPicture()->phase, 0);  // a door opened by shots does not slide
}

// A door's frame time is the period of its opening and closing steps: 0,
// every step, however its record was animated.
TEST_F(ObjectKindsTest, ADoorMovesEveryStepEvenFromAnAnimatedRecord) {
    // A record with no flic and one with an animated flic both give frame time 0 and frame index
    // 0.
    for (const char* records : {"Sprite=DOOR 0\nD 7 0 1 0 0 0 0 0\n", "Sprite=DOOR 0\nFlic=ANIM\nD 7 2048 1 0 0 0 0 0\n"}) {
        auto& door = Read<Door>(records, 'D');
        EXPECT_EQ(door.frameTime, 0) << records;
        EXPECT_EQ(door.frameIndex, 0) << records;
    }
}

TEST_F(ObjectKindsTest, FloorCellsReadTheirTexturesAndSteps) {
    auto& floor = Read<FloorCell>("Sprite=FLOOR 0\nf 0 16 1 50 0 -900 CEIL FLOOR STEP ANIM\n", 'f');
    // The ceiling height is read without its sign: -900 gives 900.
    EXPECT_EQ(floor.ceilingHeight, 900);
    EXPECT_EQ(floor.ceilingPicture(), getSprite("CEIL"));
    EXPECT_EQ(floor.floorPicture(), getSprite("FLOOR"));
    EXPECT_EQ(floor.stepPictureA(), Frame("STEP", 0));
    EXPECT_EQ(floor.stepPictureB(), Frame("ANIM", 0));
    Frame("ANIM", 2)->flags = 0x400;
    EXPECT_EQ(floor.selectStepFrameB(2), Frame("ANIM", 2));
    // The 0x400 set on the shared frame does not show in the floor's own step picture B.
    EXPECT_EQ(floor.stepPictureB()->flags, 0);
    EXPECT_EQ(floor.selectStepFrameA(5), Frame("STEP", 1));  // clamped into the view
}

TEST_F(ObjectKindsTest, LiquidFloorFlows) {
    // The effect code 0 and amount -240 are kept as read. The frame index starts at 30, and the
    // floor gets one per-step entry of period 0.
    auto& liquid = Read<LiquidFloor>("Sprite=FLOOR 0\nl 12 16 1 0 0 900 CEIL FLOOR STEP ANIM 0 -240\n", 'l');
    EXPECT_EQ(liquid.effectCode, 0);
    EXPECT_EQ(liquid.effectAmount, -240);
    EXPECT_EQ(liquid.frameIndex, 30);
    EXPECT_EQ(liquid.stepPictureB()->flags, 0x400);
    ASSERT_EQ(liquid.count(), 1);
    EXPECT_EQ(liquid.entry(0).period, 0);  // every step
    step();
    // One step sets the frame index to 0. The next step gives the floor picture phase 1 with
    // period 30, and step picture B phase 1 as well.
    EXPECT_EQ(liquid.frameIndex, 0);
    step();
    EXPECT_EQ(liquid.picture->phase, 1);
    EXPECT_EQ(liquid.picture->period, 30);
    EXPECT_EQ(liquid.stepPictureB()->phase, 1);
    auto& exit = Read<LiquidFloor>("Sprite=FLOOR 0\ne 12 16 1 0 0 900 CEIL FLOOR STEP STEP 1000 0\n", 'e');
    // A liquid with effect code 1000 gets no per-step entry.
    EXPECT_EQ(exit.count(), 0);
}

TEST_F(ObjectKindsTest, TriggerFloorDropsTheSpacesOfItsSpawnList) {
    // The target code and signal are read as given. The blanks inside the spawn list are dropped,
    // so "  a b  c" becomes "abc".
    auto& trigger = Read<TriggerFloor>("Sprite=FLOOR 0\nt 13 16 1 0 0 900 CEIL FLOOR STEP STEP D -2  a b  c\n", 't');
    EXPECT_EQ(trigger.targetCode, 'D');
    EXPECT_EQ(trigger.signal, -2);
    EXPECT_STREQ(trigger.spawnList, "abc");
}

TEST_F(ObjectKindsTest, WallBlockFacesShowFramesOfItsSequence) {
    auto& wall = Read<WallBlock>("Sprite=WALL 0\nFlic=STEP\nW 2 2 1 1000 0\n", 'W');
    EXPECT_EQ(wall.height(), 1000);
    EXPECT_EQ(wall.picture, getSprite("WALL"));
    Frame("STEP", 1)->flags = 8;
    // A wall's face picture is the frame of its flic for that face, while its own picture stays
    // the WALL sprite with flags 0.
    EXPECT_EQ(wall.facePicture(1), Frame("STEP", 1));
    EXPECT_EQ(wall.picture->flags, 0);
    auto& plain = Read<GameObject>("Sprite=THING 0\nP 4 24 3 0 0\n", 'P');
    EXPECT_EQ(plain.facePicture(1), getSprite("THING"));
    // An object without a flic shows its sprite on every face, and its height is the scale times
    // 30: 3 * 30 = 90.
    EXPECT_EQ(plain.height(), 3 * 30);
}

TEST_F(ObjectKindsTest, SingleViewAnimationCyclesAtItsFramesDurations) {
    auto& torch = Read<GameObject>("Sprite=THING 0\nFlic=ANIM\na 6 2072 1 0 0\n", 'a');
    EXPECT_EQ(torch.picture, Frame("ANIM", 0));
    EXPECT_EQ(torch.frameTime, 100);
    ASSERT_EQ(torch.count(), 1);
    // Steps add up across calls: 3 steps, then 5 more, then 8 more.
    auto framesAfter = [&](int steps) {
        for (int i = 0; i < steps; ++i) step();
        return torch.picture;
    };
    EXPECT_EQ(framesAfter(3), Frame("ANIM", 1));  // 100 ms = 2 steps: runs on the third
    EXPECT_EQ(torch.frameOffsetX, 1);
    EXPECT_EQ(torch.frameTime, 200);
    EXPECT_EQ(framesAfter(5), Frame("ANIM", 2));  // 200 ms = 4 steps
    EXPECT_EQ(framesAfter(8), Frame("ANIM", 0));  // wraps after the last frame
}

TEST_F(ObjectKindsTest, SeveralViewsFaceThePlayerAndStayOnFrameZero) {
    const std::string records = "Sprite=THING 0\nFlic=VIEWS\nv 6 2072 1 0 0\nM 1 24 1 300 0 1 0 0\n";
    ASSERT_EQ(SetUpText(LevelHead(1, 1) + records + "[TMap]\n \n[FCMap]\n.\n"), "");
    GameObject& statue = *world->ObjectTable['v'];
    GameObject& player = *world->ObjectTable['M'];
    // An object with several views gets no per-step entry, so its picture stays on frame 0.
    EXPECT_EQ(statue.count(), 0);
    player.placement.x = 1000;
    player.placement.z = 0;
    EXPECT_EQ(ViewAngle(statue), 270);
    EXPECT_EQ(statue.currentPicture(), Frame("VIEWS", 0, 270));
    EXPECT_EQ(statue.picture->width, 16);
    statue.placement.heading = 90;
    // With its heading raised by 90, the same player position gives view angle 0 instead of 270.
    EXPECT_EQ(ViewAngle(statue), 0);
    player.placement.x = 0;
    EXPECT_EQ(ViewAngle(statue), 0);  // standing on the same spot
}

TEST_F(ObjectKindsTest, CurrentPictureCarriesTheDrawingFlags) {
    auto& glass = Read<GameObject>("Sprite=THING 8\ng 6 1 1 0 0\n", 'g');
    // The sprite flag 8 comes out as translucency in the drawn picture.
    EXPECT_EQ(glass.currentPicture()->flags, FlagTranslucent);
    glass.flags = FlagSeeThrough | FlagPassable;
    // With see-through and passable set, the drawn picture carries only see-through.
    EXPECT_EQ(glass.currentPicture()->flags, FlagSeeThrough);
    ObjectRecord empty;
    empty.code = 'q';
    GameObject nothing(empty);
    // An object read from an empty record has no picture. Asking for one fails with the object's
    // code in the text, while its height is simply 0.
    EXPECT_EQ(FailureText([&] { nothing.currentPicture(); }), "\nObject q not created");
    EXPECT_EQ(nothing.height(), 0);
}

TEST_F(ObjectKindsTest, SolidObjectsStopShots) {
    auto& wall = Read<GameObject>("Sprite=THING 0\nx 6 0 1 0 0\n", 'x');
    CommandWord commands = CommandHit | 1;
    // A hit from no source leaves every bit set. A hit from a source on this solid object clears
    // only the hit bit, leaving the 1.
    wall.interact(commands, nullptr);
    EXPECT_EQ(commands, CommandHit | 1);  // no source: nothing stops
    wall.interact(commands, &wall);
    EXPECT_EQ(commands, 1u);
    for (uint16_t flags : {FlagSeeThrough, FlagPassable}) {
        wall.flags = flags;
        commands = CommandHit;
        // A see-through or passable object lets the hit pass untouched.
        wall.interact(commands, &wall);
        EXPECT_EQ(commands, CommandHit);
    }
}

}  // namespace
}  // namespace zttest
