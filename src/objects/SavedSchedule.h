#pragma once
// The schedule of a level in play, saved and read back: the ring of action
// lists in order from the cursor, each named by its owner (an object's
// code, and for a monster's behaviour state its number), with every
// entry's countdown, period and action number. Reading empties every
// list of the level first and refuses a list named twice, an owner that
// does not exist and an action that cannot run on its owner.

class StateArchive;

void PersistSchedule(StateArchive& archive);
