#include "shell/KeyNotes.h"

#include <algorithm>

#include "platform/KeyNames.h"
#include "shell/FixedKeys.h"

namespace {

template <typename T>
bool Has(const std::vector<T>& list, T item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The keys of the command that an earlier place in its own list does not
// already have.
std::vector<int> DistinctKeys(const std::vector<int>& keys) {
    std::vector<int> distinct;
    for (const int key : keys)
        if (!Has(distinct, key)) distinct.push_back(key);
    return distinct;
}

// The notes about one key of `command`: fixed, or bound again to a later
// command (an earlier one has noted it already).
void NoteKey(const KeyBindings& bindings, Bound command, int key, std::vector<KeyNote>& notes) {
    if (FixedKeyUse(key) != nullptr) notes.push_back({{command}, std::string(BoundName(command)) + ": " + FixedKeyNote(key)});
    for (int32_t later = static_cast<int32_t>(command) + 1; later < BoundCount; ++later) {
        const Bound other = static_cast<Bound>(later);
        if (!Has(bindings[other], key)) continue;
        notes.push_back({{command, other},
                         NameOfKey(key) + " is bound to both " + BoundName(command) + " and " + BoundName(other)});
    }
}

}  // namespace

std::vector<KeyNote> KeyNotes(const KeyBindings& bindings) {
    std::vector<KeyNote> notes;
    for (int32_t i = 0; i < BoundCount; ++i) {
        const Bound command = static_cast<Bound>(i);
        for (const int key : DistinctKeys(bindings[command])) NoteKey(bindings, command, key, notes);
    }
    return notes;
}

bool Noted(const std::vector<KeyNote>& notes, Bound command) {
    return std::any_of(notes.begin(), notes.end(), [command](const KeyNote& note) { return Has(note.commands, command); });
}
