/*
 * Tests how the weapon in the player's hand is raised, lowered and fired, and where it and its
 * aiming mark are drawn. Armed builds the level and puts the gun in slot 1, so each test calls it
 * before touching the gun. Tests then drive the gun with raise, lower and pullTrigger, and advance
 * time with step. drawOverlay records each draw on the recording screen, and the tests read those
 * rectangles back. The fire test arms again for each case, so it resets the display and releases
 * the world at the end of every round.
 */
#include "graphics/LayoutScale.h"
#include "objects/PlayerTestLevel.h"
#include "resources/ResourceGetters.h"

namespace zttest {
namespace {

// The gun (slot 1, 64 x 40 frames) in the player's hand over a 320 x 200
// view; an aiming mark under "0" when asked for.
class WeaponAnimationTest : public PlayerTest {
protected:
    // Gives slot 1 the gun with a full 10 rounds, sets both the current and pending slot to 1,
    // clears unarmed and fixes the view at 320 x 200 with viewSize 32. The drawn positions below
    // are measured against that view.
    Weapon& Armed(const std::string& extra = "") {
        Player& player = StartInCorridor(' ', '.', extra);
        Weapon& gun = WeaponOf('g');
        player.weapons[1] = &gun;
        player.ammoMax[1] = player.ammo[1] = 10;
        player.currentSlot = player.pendingSlot = 1;
        player.unarmed = 0;
        ShowStatus();
        render.view.window = ViewWindow{0, 0, 319, 199};
        render.view.viewSize = 32;
        return gun;
    }
    // Where the weapon was drawn last.
    RecordingScreen::Drawn DrawnWeapon(Weapon& gun) {
        // Clearing first makes front() this call's first draw, the weapon. When nothing was drawn,
        // a default Drawn is returned after the failed expectation, so front() is never read on an
        // empty list.
        display->screen.drawn.clear();
        gun.drawOverlay();
        EXPECT_FALSE(display->screen.drawn.empty());
        return display->screen.drawn.empty() ? RecordingScreen::Drawn{} : display->screen.drawn.front();
    }
    Sprite* Frame(int16_t n) { return frameAt(getFlic("GUN"), n, 0).sprite; }
};

TEST_F(WeaponAnimationTest, RaisingShowsAQuarterThenAHalfThenAll) {
    Weapon& gun = Armed();
    gun.raise();
    EXPECT_EQ(gun.picture, Frame(0));
    // The height stays 20 while y moves up, so only the top rows show. The three steps give y =
    // 195, 190 and 181.
    for (int32_t shown : {18 >> 2, 18 >> 1, 18}) {  // of its 20 rows on the screen, less two
        const RecordingScreen::Drawn drawn = DrawnWeapon(gun);
        EXPECT_EQ(drawn.y, 199 - shown);
        EXPECT_EQ(drawn.height, 20);
        step();
    }
    EXPECT_EQ(gun.weaponState, WeaponReady);
    gun.raise();  // ready: nothing changes
    EXPECT_EQ(gun.transition, 0);
}

TEST_F(WeaponAnimationTest, LoweringTakesThreeStepsAndEndsTheAnimation) {
    Weapon& gun = Armed();
    const int32_t before = gun.count();
    gun.raise();
    Steps(3);
    gun.lower();
    // Lowering starts from the ready state and counts transition 1, 2, 3 over three steps.
    for (int16_t transition : {1, 2, 3}) {
        step();
        EXPECT_EQ(gun.transition, transition);
    }
    EXPECT_EQ(gun.weaponState, WeaponHolstered);
    // The count returns to its value from before raise.
    EXPECT_EQ(gun.count(), before);
    // When holstered, an eighth of the 18 rows stays, so y = 199 - 2 = 197.
    EXPECT_EQ(DrawnWeapon(gun).y, 199 - (18 >> 3));
    gun.lower();  // holstered: nothing changes
    EXPECT_EQ(gun.weaponState, WeaponHolstered);
}

TEST_F(WeaponAnimationTest, TheShotLeavesAtTheFireFrameOrAtTheEnd) {
    struct Case {
        int16_t fireFrame;
        int shotStep;  // 0: no shot
    };
    // A fire frame of 2 or 4 fires on that step. A fire frame of 5 fires at step 4, the end of the
    // animation. A fire frame of 0 fires nothing. A shot is detected as a change in ammo during a
    // step.
    for (const Case& c : {Case{2, 2}, Case{4, 4}, Case{5, 4}, Case{0, 0}}) {
        Weapon& gun = Armed();
        Player& player = *objects.player;
        gun.fireFrame = c.fireFrame;
        gun.raise();
        Steps(2);
        ASSERT_TRUE(gun.pullTrigger());
        EXPECT_FALSE(gun.pullTrigger());  // already firing
        std::vector<int> shots;
        for (int n = 1; n <= 6; ++n) {
            const int16_t rounds = player.ammo[1];
            step();
            if (player.ammo[1] != rounds) shots.push_back(n);
            if (n == 2) {
                EXPECT_EQ(gun.picture, Frame(2));
                EXPECT_EQ(gun.drawOffsetX, 2);
                EXPECT_EQ(gun.drawOffsetY, -2);
            }
        }
        EXPECT_EQ(shots, c.shotStep == 0 ? std::vector<int>{} : std::vector<int>{c.shotStep}) << c.fireFrame;
        EXPECT_EQ(gun.weaponState, WeaponReady);
        EXPECT_EQ(gun.picture, Frame(0));
        // Dropping the display and the world lets the next Armed start from a fresh level.
        display.reset();
        ReleaseWorld(*world);
    }
}

TEST_F(WeaponAnimationTest, TheWeaponStandsRightOfTheMiddleAndTheMarkInIt) {
    struct Case {
        ViewWindow window;
        int32_t viewSize;
        float scaleX, scaleY;
        RecordingScreen::Drawn weapon, mark;
    };
    // Halving viewSize halves both sizes (32 x 20 to 16 x 10). Scales of 2 and 1.5 multiply widths
    // by 2 and heights by 1.5 (mark 20 x 30 to 40 x 45). A 640 x 400 window moves both rectangles
    // but keeps their sizes.
    const Case cases[] = {
        {{0, 0, 319, 199}, 32, 1.0f, 1.0f, {222, 181, nullptr, 32, 20}, {149, 84, nullptr, 20, 30}},
        {{0, 0, 319, 199}, 16, 1.0f, 1.0f, {230, 191, nullptr, 16, 10}, {154, 92, nullptr, 10, 15}},
        {{0, 0, 319, 199}, 32, 2.0f, 1.5f, {206, 171, nullptr, 64, 30}, {139, 77, nullptr, 40, 45}},
        {{0, 0, 639, 399}, 32, 1.0f, 1.0f, {462, 381, nullptr, 32, 20}, {309, 184, nullptr, 20, 30}},
    };
    // The extra sprite record under "0" supplies the aiming mark, so each drawOverlay makes two
    // draws, the weapon first and then the mark.
    Weapon& gun = Armed("Sprite=THING 0\n0 6 24 1 0 0\n");
    gun.raise();
    Steps(3);
    for (const Case& c : cases) {
        render.view.window = c.window;
        render.view.viewSize = c.viewSize;
        LayoutScale.scaleX = c.scaleX;
        LayoutScale.scaleY = c.scaleY;
        display->screen.drawn.clear();
        gun.drawOverlay();
        ASSERT_EQ(display->screen.drawn.size(), 2u);
        const RecordingScreen::Drawn& weapon = display->screen.drawn[0];
        const RecordingScreen::Drawn& mark = display->screen.drawn[1];
        EXPECT_EQ(weapon.sprite, Frame(0));
        EXPECT_EQ(mark.sprite, getSprite("THING"));
        for (auto [drawn, expected] : {std::pair{weapon, c.weapon}, std::pair{mark, c.mark}}) {
            EXPECT_EQ(drawn.x, expected.x) << c.viewSize << " " << c.scaleX;
            EXPECT_EQ(drawn.y, expected.y) << c.viewSize << " " << c.scaleX;
            EXPECT_EQ(drawn.width, expected.width) << c.viewSize << " " << c.scaleX;
            EXPECT_EQ(drawn.height, expected.height) << c.viewSize << " " << c.scaleX;
        }
    }
}

}  // namespace
}  // namespace zttest
