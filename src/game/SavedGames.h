#pragma once
// Saved games of a level in play, beside the level-end save:
// the quicksave and the autosave in the save folder, written and read
// through slot files.

#include <string>

#include "game/SlotFile.h"

// The status line of the level in play says it.
void SayInStatusLine(const std::string& text);

// A name of letters, digits, "-" and "_" only: a level's or a slot's, never
// a path.
bool IsPlainName(const std::string& name);

// "SAVE\ZT-NAME.ZTS" beside the program (NAME: QUICK, AUTO, 1..8).
std::string SlotFilePath(const std::string& name);
constexpr const char* QuickSlot = "QUICK";
constexpr const char* AutoSlot = "AUTO";

// The level in play as a saved game; false with `why` when no level is
// played or its state cannot be saved.
bool SaveSlotState(SlotContents& slot, std::string& why);
void WriteSlotFile(const std::string& path, const SlotContents& slot);
// The level in play into a slot; false with `why` when no level is played
// or its state cannot be saved.
bool SaveSlotFile(const std::string& path, std::string& why);
// The slot's contents, when it is a saved game of this version whose level
// file opens; false with `why` otherwise. Nothing of the game changes.
bool ReadSlotFile(const std::string& path, SlotContents& slot, std::string& why);
// In the level just built from the slot's level file: its state, and in a
// replay the demo's place. False (and the reason in the error log) when
// the state does not fit the level.
bool ContinueSlot(const SlotContents& slot);
// The game path of the slot's level file.
std::string SlotLevelPath(const SlotContents& slot);
