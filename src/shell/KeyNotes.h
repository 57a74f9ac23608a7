#pragma once
// What a player's key bindings do that may not be meant: a command bound to
// a fixed key (it does what the key does as well) and a key bound to two
// commands (it gives both). Neither changes a binding: the game keeps the
// keys as the player chose them, logs these notes at start-up, and the
// setup dialog shows them beside the rows.

#include <string>
#include <vector>

#include "shell/KeyBindings.h"

struct KeyNote {
    std::vector<Bound> commands;  // the one or two it is about
    std::string text;             // "Fire: D is a fixed key (frame rate)", "W is bound to both Forward and Fire"
    bool operator==(const KeyNote&) const = default;
};

// The notes, command by command in the [Keys] order, each key once.
std::vector<KeyNote> KeyNotes(const KeyBindings& bindings);

// Whether the command is one the notes are about.
bool Noted(const std::vector<KeyNote>& notes, Bound command);
