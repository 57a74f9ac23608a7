#pragma once
// The dialog's table of key bindings: a row a command, its name and a
// button that shows its keys. A click on the button, then a key pressed,
// makes that key the command's keyboard key (its mouse button and
// controller keys stay); Escape leaves the row as it was.

#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <array>

#include "shell/KeyBindings.h"

namespace setup {

class KeyTable : public Fl_Group {
public:
    static constexpr int kRowHeight = 21;

    KeyTable(int x, int y, int w, KeyBindings& keys);
    // The keys the table shows, after the bindings changed under it.
    void refresh();
    // A key pressed while a row waits for one: true when the table took it.
    bool takeKey(int fltkKey);

private:
    static void OnRow(Fl_Widget* button, void* table);
    void showKeys(int32_t row);

    KeyBindings& keys_;
    std::array<Fl_Button*, BoundCount> buttons_{};
    int32_t waiting_ = -1;
};

}  // namespace setup
