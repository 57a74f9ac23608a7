#include "objects/TriggerFloor.h"

#include "world/LevelLine.h"

void TriggerFloor::readParameters(LevelLine& line) {
    FloorCell::readParameters(line);
    line.readChar(targetCode);
    line.readInt32(signal);
    size_t length = 0;
    for (char c : line.restUpTo(SpawnListLimit, "the spawn list")) {
        if (c != ' ') spawnList[length++] = c;
    }
    spawnList[length] = '\0';
}
