/*
 * Builds a row for each command, with its name, a button showing its keys and a "+" button, every
 * button reporting to OnRow. A click sets waiting_ and adds_ for that row; takeKey, which the form
 * feeds each key press, then refuses the key, ends the wait or changes the shared KeyBindings.
 * After each change refresh recomputes the notes, relabels every row but the waiting one and
 * rewrites the note line.
 */
#include "setup/KeyTable.h"

#include <FL/Fl.H>

#include "platform/Keys.h"
#include "setup/FltkKeys.h"
#include "shell/FixedKeys.h"

namespace setup {
namespace {

constexpr int kNameWidth = 96;
constexpr int kAddWidth = 24;
constexpr int kGap = 6;
constexpr Fl_Color kMarked = FL_DARK_RED;

}  // namespace

KeyTable::KeyTable(int x, int y, int w, KeyBindings& keys) : Fl_Group(x, y, w, kHeight), keys_(keys) {
    // The keys button fills what the name, the gap, the "+" and 2 spare pixels leave: for a width
    // of 428, that is 300 pixels.
    const int keysWidth = w - kNameWidth - kGap - kAddWidth - 2;
    for (int32_t row = 0; row < BoundCount; ++row) {
        const int top = y + row * kRowHeight;
        auto* name = new Fl_Box(x, top, kNameWidth, kRowHeight - 1, BoundName(static_cast<Bound>(row)));
        name->align(FL_ALIGN_INSIDE | FL_ALIGN_RIGHT);
        auto* button = new Fl_Button(x + kNameWidth + kGap, top, keysWidth, kRowHeight - 1);
        button->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_CLIP);
        button->callback(OnRow, this);
        auto* add = new Fl_Button(x + w - kAddWidth, top, kAddWidth, kRowHeight - 1, "+");
        add->tooltip("Add a key to the command's keys");
        add->callback(OnRow, this);
        buttons_[static_cast<size_t>(row)] = button;
        addButtons_[static_cast<size_t>(row)] = add;
    }
    note_ = new Fl_Box(x, y + BoundCount * kRowHeight, w, kNoteHeight);
    note_->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_CLIP);
    note_->labelcolor(kMarked);
    end();
    refresh();
}

// Every row's keys, the marks and the note, from the bindings as they are.
void KeyTable::refresh() {
    const std::vector<KeyNote> notes = KeyNotes(keys_);
    for (int32_t row = 0; row < BoundCount; ++row)
        if (row != waiting_) showKeys(row, Noted(notes, static_cast<Bound>(row)));
    showNote(notes);
}

void KeyTable::showKeys(int32_t row, bool marked) {
    Fl_Button* button = buttons_[static_cast<size_t>(row)];
    const std::string text = KeyListText(keys_[static_cast<Bound>(row)]);
    button->copy_label((" " + (text.empty() ? std::string("(none)") : text)).c_str());
    button->labelcolor(marked ? kMarked : FL_FOREGROUND_COLOR);
}

// The refusal of the last key while a row waits, else the notes on the
// bindings, one after the other.
void KeyTable::showNote(const std::vector<KeyNote>& notes) {
    // A refusal hides the notes until the wait ends; otherwise the notes are joined with "; ".
    std::string text = refusal_;
    if (text.empty())
        for (const KeyNote& note : notes) text += (text.empty() ? "" : "; ") + note.text;
    note_->copy_label(text.c_str());
    // The label is clipped, so the tooltip carries the whole text.
    note_->copy_tooltip(text.empty() ? nullptr : text.c_str());
    redraw();
}

void KeyTable::wait(int32_t row, bool adds) {
    waiting_ = row;
    adds_ = adds;
    refusal_.clear();
    refresh();
    // Set after refresh, which would otherwise relabel the row; that refresh also gives a row that
    // waited before its keys back.
    buttons_[static_cast<size_t>(row)]->copy_label(adds ? " Press a key to add (Escape: keep)" : " Press a key (Escape: keep)");
}

void KeyTable::OnRow(Fl_Widget* button, void* table) {
    auto* self = static_cast<KeyTable*>(table);
    for (int32_t row = 0; row < BoundCount; ++row) {
        const auto at = static_cast<size_t>(row);
        if (self->buttons_[at] == button || self->addButtons_[at] == button) self->wait(row, self->addButtons_[at] == button);
    }
}

bool KeyTable::takeKey(int fltkKey) {
    if (waiting_ < 0) return false;
    const int key = GameKeyOfFltk(fltkKey);
    if (key == 0) return true;  // a key the game cannot tell: still waiting
    if (FixedKeyUse(key) != nullptr) {
        refusal_ = FixedKeyNote(key) + ": press another";
        refresh();
        return true;
    }
    const Bound command = static_cast<Bound>(waiting_);
    // Escape ends the wait without touching the bindings; any other key replaces the keyboard key
    // or is added to the keys.
    if (key != vk::Escape) keys_[command] = adds_ ? WithAddedKey(keys_[command], key) : WithKeyboardKey(keys_[command], key);
    waiting_ = -1;
    refusal_.clear();
    // With waiting_ back at -1, this also swaps the prompt for the row's keys.
    refresh();
    return true;
}

}  // namespace setup
