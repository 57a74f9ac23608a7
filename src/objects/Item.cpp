#include "objects/Item.h"

#include <cstring>

#include "world/LevelLine.h"

void Item::readParameters(LevelLine& line) {
    line.readInt16(giveCode);
    line.readInt16(amount);
    std::string_view text = line.restUpTo(ItemMessageSize - 1, "the item's message");
    std::memcpy(message, text.data(), text.size());
    message[text.size()] = '\0';
}
