#pragma once
// The scheduled actions a saved level names by number: every callback the
// objects schedule, each with a number that keeps its meaning from build
// to build (a new callback takes a new number).

#include <cstdint>

#include "objects/ActionList.h"

// 0 when the callback is none the objects schedule.
int32_t ActionNumber(ActionCallback callback);
// Null for a number no callback has.
ActionCallback ActionOfNumber(int32_t number);

// Reaches the objects' private step routines for the table above.
struct SavedActions {
    static ActionCallback ofNumber(int32_t number);
};

class BehaviourState;
class GameObject;

// Whether the numbered action can run on its owner: an object of the kind
// it is written for, or a monster's behaviour state (`state`), with the
// sequence it steps through.
bool ActionFits(int32_t number, const GameObject* object, const BehaviourState* state);
