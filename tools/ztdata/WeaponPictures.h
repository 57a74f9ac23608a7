#pragma once
// The pictures of each of the five weapons: the one lying on the floor to
// be picked up, and the frames of the hand holding it, resting (frame 0)
// and firing (the frames after). Each weapon is drawn in its own file.

#include <vector>

#include "Png.h"

struct WeaponPictures {
    RgbaImage floor;
    std::vector<RgbaImage> hand;
};

WeaponPictures Poleaxe();
WeaponPictures Crossbow();
WeaponPictures Repeater();
WeaponPictures Blunderbuss();
WeaponPictures EmberStaff();
