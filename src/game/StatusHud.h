#pragma once
// What the status shows beside its two figures unless "Hud" is 0: a dark
// outline behind each figure and a small icon beside it, the keys the
// player holds in their colours, the lives left as pips, and the level's
// own name for its first seconds. A weapon that needs no ammunition (the
// data gives it 999 blows or more), or none in hand, shows no ammunition
// figure.

#include <cstdint>

struct Sprite;
class Bitmap;

// The hud's colours in the current pixel format.
struct HudColours {
    uint16_t dark, health, round, roundTip, pip, keys[3];  // keys: yellow, blue, green
    HudColours();
};

// Steps of a level during which its name shows (three seconds).
constexpr uint32_t TitleSteps = 55;

// The silhouette of `from` in `colour` (its transparent pixels kept), into
// `to` of the same size.
void Silhouette(const Sprite& from, Sprite& to, uint16_t colour);

// What the hud shows of the running game.
struct HudFacts {
    int16_t keys = 0;      // the key bits the player holds
    int16_t lives = 0;
    bool ammunition = false;  // a weapon in hand that uses ammunition
    bool title = false;      // the level's name shows
};
HudFacts GatherHud();

// The counters' places: the figures' top row and the width of a digit cell.
struct HudPlace {
    int32_t cellWidth, lineHeight, y;
};

// The outline behind a figure drawn at (x, y).
void PaintOutline(Bitmap& screen, Sprite* shadow, int32_t x, int32_t y);
// The icons, keys, lives and the level's name (from `title`, a picture of it).
void PaintHudMarks(Bitmap& screen, const HudFacts& facts, const HudPlace& place, Sprite* title);
