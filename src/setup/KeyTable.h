#pragma once
// The dialog's table of key bindings: a row a command, its name, a button
// that shows its keys and a "+" button. A click on the keys, then a key
// pressed, makes that key the command's keyboard key (its mouse button and
// controller keys stay); a click on "+", then a key, adds the key to the
// command's keys. Escape leaves the row as it was. A fixed key is refused,
// with the reason under the table, and the row waits on; rows whose keys
// the game would find odd (a fixed key from the file, a key bound twice)
// are marked, and the note under the table says why.

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <array>
#include <string>

#include "shell/KeyBindings.h"
#include "shell/KeyNotes.h"

namespace setup {

class KeyTable : public Fl_Group {
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kNoteHeight = 17;
    static constexpr int kHeight = BoundCount * kRowHeight + kNoteHeight;

    KeyTable(int x, int y, int w, KeyBindings& keys);
    // The keys the table shows, after the bindings changed under it.
    void refresh();
    // A key pressed while a row waits for one: true when the table took it.
    bool takeKey(int fltkKey);

private:
    static void OnRow(Fl_Widget* button, void* table);
    void wait(int32_t row, bool adds);
    void showKeys(int32_t row, bool marked);
    void showNote(const std::vector<KeyNote>& notes);

    KeyBindings& keys_;
    std::array<Fl_Button*, BoundCount> buttons_{};
    std::array<Fl_Button*, BoundCount> addButtons_{};
    Fl_Box* note_ = nullptr;
    std::string refusal_;  // why the waiting row did not take the last key
    int32_t waiting_ = -1;
    bool adds_ = false;    // the waiting row adds the key rather than replacing
};

}  // namespace setup
