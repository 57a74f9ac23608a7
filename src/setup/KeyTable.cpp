#include "setup/KeyTable.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include "platform/Keys.h"
#include "setup/FltkKeys.h"

namespace setup {
namespace {

constexpr int kNameWidth = 96;

}  // namespace

KeyTable::KeyTable(int x, int y, int w, KeyBindings& keys)
    : Fl_Group(x, y, w, BoundCount * kRowHeight), keys_(keys) {
    for (int32_t row = 0; row < BoundCount; ++row) {
        const int top = y + row * kRowHeight;
        auto* name = new Fl_Box(x, top, kNameWidth, kRowHeight - 1, BoundName(static_cast<Bound>(row)));
        name->align(FL_ALIGN_INSIDE | FL_ALIGN_RIGHT);
        auto* button = new Fl_Button(x + kNameWidth + 6, top, w - kNameWidth - 6, kRowHeight - 1);
        button->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_CLIP);
        button->callback(OnRow, this);
        buttons_[static_cast<size_t>(row)] = button;
    }
    end();
    refresh();
}

void KeyTable::refresh() {
    for (int32_t row = 0; row < BoundCount; ++row) showKeys(row);
}

void KeyTable::showKeys(int32_t row) {
    const std::string text = KeyListText(keys_[static_cast<Bound>(row)]);
    buttons_[static_cast<size_t>(row)]->copy_label((" " + (text.empty() ? std::string("(none)") : text)).c_str());
}

void KeyTable::OnRow(Fl_Widget* button, void* table) {
    auto* self = static_cast<KeyTable*>(table);
    if (self->waiting_ >= 0) self->showKeys(self->waiting_);
    for (int32_t row = 0; row < BoundCount; ++row)
        if (self->buttons_[static_cast<size_t>(row)] == button) self->waiting_ = row;
    button->copy_label(" Press a key (Escape: keep)");
}

bool KeyTable::takeKey(int fltkKey) {
    if (waiting_ < 0) return false;
    const int key = GameKeyOfFltk(fltkKey);
    if (key == 0) return true;  // a key the game cannot tell: still waiting
    const Bound command = static_cast<Bound>(waiting_);
    if (key != vk::Escape) keys_[command] = WithKeyboardKey(keys_[command], key);
    showKeys(waiting_);
    waiting_ = -1;
    return true;
}

}  // namespace setup
