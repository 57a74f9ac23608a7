#include "WeaponArt.h"

#include "WeaponPictures.h"
#include "resources/Sprite.h"

namespace {

// The hand's frame delay in ms: the same for all its frames.
void AddWeapon(DataSet& data, const std::string& name, const WeaponPictures& pictures, int delay) {
    data.sprite("W_" + name, pictures.floor, SpriteKeyed, Sizing::HalvedForQuality1);
    data.sequence(name + "_HAND", pictures.hand, delay, Sizing::Same);
}

}  // namespace

void AddWeapons(DataSet& data) {
    AddWeapon(data, "POLEAXE", Poleaxe(), 90);
    AddWeapon(data, "CROSSBOW", Crossbow(), 120);
    AddWeapon(data, "BLUNDERBUSS", Blunderbuss(), 110);
    AddWeapon(data, "REPEATER", Repeater(), 60);
    AddWeapon(data, "STAFF", EmberStaff(), 100);
}
