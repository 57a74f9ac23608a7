#pragma once
// Builds the game object of a level record: the class of its kind, the
// record's fields, then the kind's own parameters from the rest of the line.

#include <memory>

#include "objects/GameObject.h"

class LevelLine;

// None for a kind without a class (11, and any number outside the table).
// An animated record without a sequence, and a floor or wall block of
// scale 0, are refused as load errors of the line.
std::unique_ptr<GameObject> createObject(ObjectRecord& record, LevelLine& line, char code);
