#include "objects/Item.h"

#include <cstring>

#include "objects/Player.h"
#include "objects/SoundCues.h"
#include "objects/StatusReport.h"
#include "world/LevelLine.h"

void Item::readParameters(LevelLine& line) {
    line.readInt16(giveCode);
    line.readInt16(amount);
    std::string_view text = line.restUpTo(ItemMessageSize - 1, "the item's message");
    std::memcpy(message, text.data(), text.size());
    message[text.size()] = '\0';
}

bool Item::pickUp() {
    Report(&TStatusDisplay::setMessage, message);
    PlayOnce(sound);
    return giveCode != GiveExit;
}
