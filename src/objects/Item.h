#pragma once
// A pick-up item: what it gives, how much, and the message it shows.

#include "objects/GameObject.h"

constexpr int32_t ItemMessageSize = 40;  // 39 characters and the end
constexpr int16_t TreasureGiveCode = 99;  // the level counts what these give

class Item : public GameObject {
public:
    using GameObject::GameObject;

    // Give code, amount, and the rest of the line as the message.
    void readParameters(LevelLine& line) override;
    // Shows the message and plays the sound; whether the item is used up
    // (every give code but the exit's).
    bool pickUp();
    // Shot at: a harmful item hit low enough is destroyed and stops the
    // shot; any other item lets it pass.
    void interact(CommandWord& commands, GameObject* source) override;

    int16_t giveCode = 0;
    int16_t amount = 0;
    char message[ItemMessageSize] = {};
};
