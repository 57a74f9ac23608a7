#include "setup/FormSetup.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Value_Slider.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Paths.h"
#include "setup/KeyTable.h"
#include "setup/SetupSettings.h"

namespace setup {
namespace {

// Sizes of the form: the client area and its two panels. The video modes,
// the boxes and the buttons keep their places of the first dialog; the
// mouse's row and the key table come under them.
constexpr int kClientWidth = 460;
constexpr int kRowStep = 22;              // from one row of controls to the next
constexpr int kVideoRows = 3;             // two of the six items, then a stored mode none of them is
constexpr int kBelowVideo = 80 + (kVideoRows - 2) * kRowStep;  // the boxes' row
constexpr int kKeysTop = kBelowVideo + 52;
constexpr int kKeyTableTop = kKeysTop + 20;
constexpr int kUpperPanelHeight = kKeyTableTop + KeyTable::kHeight + 10;
constexpr int kButtonPanelHeight = 49;
constexpr int kClientHeight = kUpperPanelHeight + kButtonPanelHeight;

// The closest face to the dialog's 13-pixel Arial that every desktop has.
constexpr Fl_Fontsize kFontSize = 13;
const char kFontFace[] = " DejaVu Sans";  // leading blank: the plain variant

const char* const kVideoModeCaptions[kVideoModeCount] = {
    "320x200 ", "320x240 ", "640x400", "640x480 ", "800x600 ", "1024x768",
};

// The program icon, drawn here until the game has an icon of its own: a
// glowing "Z" on a wall of stone blocks.
constexpr int kIconSide = 32;
using IconPixels = std::array<unsigned char, kIconSide * kIconSide * 3>;

bool InLetterZ(int x, int y) {
    if (x < 5 || x > 26) return false;
    bool bar = (y >= 5 && y <= 9) || (y >= 22 && y <= 26);
    bool stroke = y > 9 && y < 22 && std::abs(x + y - 31) <= 3;
    return bar || stroke;
}

bool OnMortar(int x, int y) {
    int course = y / 8;
    return y % 8 == 7 || (x + (course % 2) * 8) % 16 == 15;
}

struct Rgb {
    int red, green, blue;
};

Rgb IconColour(int x, int y) {
    if (InLetterZ(x, y)) return {240, 60 + y * 5, 24};  // yellower towards the foot
    if (OnMortar(x, y)) return {36, 32, 30};
    int grain = (x * 7 + y * 13) % 5 * 4;
    return {92 + grain, 80 + grain, 68 + grain};
}

IconPixels DrawIcon() {
    IconPixels pixels{};
    size_t at = 0;
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            Rgb colour = IconColour(x, y);
            pixels[at++] = static_cast<unsigned char>(colour.red);
            pixels[at++] = static_cast<unsigned char>(colour.green);
            pixels[at++] = static_cast<unsigned char>(colour.blue);
        }
    }
    return pixels;
}

// A framed group whose caption sits on the frame's top line, as the video
// mode group is drawn.
class CaptionedFrame : public Fl_Group {
public:
    CaptionedFrame(int x, int y, int w, int h, const char* caption) : Fl_Group(x, y, w, h, caption) {
        box(FL_NO_BOX);
        align(FL_ALIGN_INSIDE | FL_ALIGN_TOP_LEFT);  // drawn here, not by the panel
    }

protected:
    void draw() override {
        if (damage() & ~FL_DAMAGE_CHILD) {
            fl_rectf(x(), y(), w(), h(), color());
            int half = labelsize() / 2;
            fl_draw_box(FL_ENGRAVED_FRAME, x(), y() + half, w(), h() - half, color());
            fl_font(labelfont(), labelsize());
            int captionWidth = static_cast<int>(fl_width(label()));
            fl_rectf(x() + 8, y(), captionWidth, labelsize() + 2, color());
            fl_color(labelcolor());
            fl_draw(label(), x() + 8, y(), captionWidth, labelsize() + 2, FL_ALIGN_LEFT);
        }
        draw_children();
    }
};

// Asks the window manager to keep the window above the others: the state
// property for a window about to be mapped, and the request for one that
// is mapped already.
void KeepOnTop(const Fl_Window& window) {
    ::Window id = fl_xid(&window);
    Atom state = XInternAtom(fl_display, "_NET_WM_STATE", False);
    Atom above = XInternAtom(fl_display, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(fl_display, id, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&above),
                    1);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = id;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = 1;  // add
    request.xclient.data.l[1] = static_cast<long>(above);
    request.xclient.data.l[3] = 1;  // from an application
    XSendEvent(fl_display, DefaultRootWindow(fl_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(fl_display);
}

// The form "FormSetup": the video mode group, "Sound off", "Smooth motion",
// "Windowed", "Mouse" with its speed and the key table on the upper panel,
// "Ok" and "Cancel" on the button panel.
class TFormSetup {
public:
    explicit TFormSetup(const std::string& programFolder);
    void show();

private:
    static void OnButton(Fl_Widget* sender, void* form);
    static void OnClose(Fl_Widget* window, void* form);
    static int DispatchEvent(int event, Fl_Window* window);

    void buildUpperPanel();
    void buildControls();
    void buildButtonPanel();
    void FormCreate(const std::string& programFolder);
    void ButtonExitClick(Fl_Widget* sender);
    void pressFocusedButton();
    int32_t storedVideoItem() const;
    int32_t selectedVideoMode() const;

    SetupSettings settings_;
    SetupSettings asRead_;
    IconPixels iconPixels_ = DrawIcon();
    Fl_RGB_Image icon_{iconPixels_.data(), kIconSide, kIconSide, 3};
    std::unique_ptr<Fl_Double_Window> FormSetup;
    std::array<Fl_Round_Button*, kVideoModeCount + 1> RadioGroupVideoItems{};  // the last: the stored other mode
    Fl_Check_Button* CheckBoxQuality = nullptr;
    Fl_Check_Button* CheckBoxMute = nullptr;
    Fl_Check_Button* CheckBoxSmooth = nullptr;
    Fl_Check_Button* CheckBoxWindowed = nullptr;
    Fl_Check_Button* CheckBoxMouse = nullptr;
    Fl_Value_Slider* SliderMouseSpeed = nullptr;
    KeyTable* TableKeys = nullptr;
    Fl_Return_Button* ButtonSaveExit = nullptr;
    Fl_Button* ButtonCancelExit = nullptr;
};

TFormSetup::TFormSetup(const std::string& programFolder) {
    FormSetup = std::make_unique<Fl_Double_Window>(kClientWidth, kClientHeight, "Grimveil Setup");
    FormSetup->iconlabel("Zt Setup");
    FormSetup->icon(&icon_);
    FormSetup->callback(OnClose, this);  // the close button, and Escape
    Fl::event_dispatch(DispatchEvent);
    buildUpperPanel();
    buildButtonPanel();
    FormSetup->end();  // no resizable child: the window keeps its size
    FormCreate(programFolder);
}

void TFormSetup::buildUpperPanel() {
    auto* panel1 = new Fl_Group(0, 0, kClientWidth, kUpperPanelHeight);
    panel1->box(FL_THIN_UP_BOX);
    auto* radioGroupVideo = new CaptionedFrame(8, 6, kClientWidth - 16, 22 + kVideoRows * kRowStep, " Video mode ");
    // Three columns of two items, filled column by column; under them, the
    // item of a stored mode that none of them is, shown only for such a one.
    for (int item = 0; item < kVideoModeCount; ++item) {
        int column = item / 2;
        int row = item % 2;
        auto* button = new Fl_Round_Button(20 + column * 112, 24 + row * kRowStep, 104, 20, kVideoModeCaptions[item]);
        button->type(FL_RADIO_BUTTON);
        RadioGroupVideoItems[static_cast<size_t>(item)] = button;
    }
    auto* other = new Fl_Round_Button(20, 24 + 2 * kRowStep, kClientWidth - 56, 20);
    other->type(FL_RADIO_BUTTON);
    other->hide();
    RadioGroupVideoItems[kVideoModeCount] = other;
    radioGroupVideo->end();
    CheckBoxQuality = new Fl_Check_Button(190, kBelowVideo, 120, 20, "High quality");
    CheckBoxQuality->deactivate();
    CheckBoxQuality->hide();
    CheckBoxMute = new Fl_Check_Button(16, kBelowVideo, 120, 20, "Sound off");
    CheckBoxSmooth = new Fl_Check_Button(140, kBelowVideo, 140, 20, "Smooth motion");
    buildControls();
    panel1->end();
}

// "Windowed", the mouse's row and the key table.
void TFormSetup::buildControls() {
    CheckBoxWindowed = new Fl_Check_Button(290, kBelowVideo, 120, 20, "Windowed");
    CheckBoxMouse = new Fl_Check_Button(16, kBelowVideo + 24, 120, 20, "Mouse");
    SliderMouseSpeed = new Fl_Value_Slider(230, kBelowVideo + 24, kClientWidth - 246, 20, "speed");
    SliderMouseSpeed->type(FL_HOR_NICE_SLIDER);
    SliderMouseSpeed->align(FL_ALIGN_LEFT);
    SliderMouseSpeed->bounds(kSlowestMouse, kFastestMouse);
    SliderMouseSpeed->step(1);
    auto* keys = new CaptionedFrame(8, kKeysTop, kClientWidth - 16, kUpperPanelHeight - kKeysTop - 4,
                                    " Keys: click a command's keys to replace them, + to add one ");
    TableKeys = new KeyTable(16, kKeyTableTop, kClientWidth - 32, settings_.keys);
    keys->end();
}

void TFormSetup::buildButtonPanel() {
    auto* panel2 = new Fl_Group(0, kUpperPanelHeight, kClientWidth, kButtonPanelHeight);
    panel2->box(FL_THIN_UP_BOX);
    constexpr int kButtonWidth = 75, kButtonHeight = 25, kGap = 8;
    int left = (kClientWidth - 2 * kButtonWidth - kGap) / 2;
    int top = kUpperPanelHeight + (kButtonPanelHeight - kButtonHeight) / 2;
    ButtonSaveExit = new Fl_Return_Button(left, top, kButtonWidth, kButtonHeight, "Ok");
    ButtonCancelExit = new Fl_Button(left + kButtonWidth + kGap, top, kButtonWidth, kButtonHeight, "Cancel");
    ButtonSaveExit->callback(OnButton, this);
    ButtonCancelExit->callback(OnButton, this);
    panel2->end();
}

// Takes the program folder and loads the settings into the controls.
void TFormSetup::FormCreate(const std::string& programFolder) {
    settings_ = ReadSettings(programFolder);  // the key table shows these keys as they change
    const int32_t shown = storedVideoItem();
    for (int item = 0; item <= kVideoModeCount; ++item)
        RadioGroupVideoItems[static_cast<size_t>(item)]->value(item == shown ? 1 : 0);
    if (shown == kVideoModeCount) {
        RadioGroupVideoItems[kVideoModeCount]->copy_label(OtherVideoCaption(settings_.video).c_str());
        RadioGroupVideoItems[kVideoModeCount]->show();
    }
    CheckBoxQuality->value(settings_.quality == 0 ? 1 : 0);
    CheckBoxMute->value(settings_.mute != 0 ? 1 : 0);
    CheckBoxSmooth->value(settings_.smooth != 0 ? 1 : 0);
    CheckBoxWindowed->value(settings_.windowed != 0 ? 1 : 0);
    CheckBoxMouse->value(settings_.mouse != 0 ? 1 : 0);
    SliderMouseSpeed->value(settings_.mouseSpeed);
    TableKeys->refresh();
    asRead_ = settings_;
}

// The item of the stored mode: its own, or the last one for any other.
int32_t TFormSetup::storedVideoItem() const {
    return settings_.video >= 0 && settings_.video < kVideoModeCount ? settings_.video : kVideoModeCount;
}

// The mode of the selected item; the stored one while the last is selected.
int32_t TFormSetup::selectedVideoMode() const {
    for (int item = 0; item < kVideoModeCount; ++item)
        if (RadioGroupVideoItems[static_cast<size_t>(item)]->value()) return item;
    return asRead_.video;
}

// Shared by both buttons: "Ok" writes the settings first; either closes the
// form, which ends the program. A failed write keeps the form open.
void TFormSetup::ButtonExitClick(Fl_Widget* sender) {
    settings_.video = selectedVideoMode();
    const bool highQuality = CheckBoxQuality->value() != 0;
    if (highQuality != (asRead_.quality == 0)) settings_.quality = highQuality ? 0 : 1;
    settings_.mute = BoxValue(asRead_.mute, CheckBoxMute->value() != 0);
    settings_.smooth = BoxValue(asRead_.smooth, CheckBoxSmooth->value() != 0);
    settings_.windowed = BoxValue(asRead_.windowed, CheckBoxWindowed->value() != 0);
    settings_.mouse = BoxValue(asRead_.mouse, CheckBoxMouse->value() != 0);
    settings_.mouseSpeed = static_cast<int32_t>(SliderMouseSpeed->value());
    ExitButton button = sender == ButtonSaveExit ? ExitButton::SaveExit : ExitButton::CancelExit;
    if (!ButtonExit(button, settings_, asRead_)) {
        std::string path = platform::NativePath(FileToWrite(settings_.programFolder));
        fl_alert("Unable to write to %s", path.c_str());
        return;
    }
    FormSetup->hide();
}

void TFormSetup::pressFocusedButton() { ButtonExitClick(Fl::focus() == ButtonCancelExit ? ButtonCancelExit : ButtonSaveExit); }

void TFormSetup::OnButton(Fl_Widget* sender, void* form) { static_cast<TFormSetup*>(form)->ButtonExitClick(sender); }

void TFormSetup::OnClose(Fl_Widget*, void* form) {
    auto* self = static_cast<TFormSetup*>(form);
    self->ButtonExitClick(self->ButtonCancelExit);
}

// A row of the key table waiting for a key takes it. Otherwise Enter
// presses "Cancel" when it has the focus, and "Ok" wherever else the focus
// is in the form (a row of the key table too, which keeps the focus after
// its key was pressed), as a dialog's default button does; the controls would otherwise take it to move the
// focus. Every other event, every other window, and the form while a
// message box is up over it go the usual way.
int TFormSetup::DispatchEvent(int event, Fl_Window* window) {
    bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
    bool formInCharge = window != nullptr && window->callback() == OnClose && Fl::modal() == nullptr;
    auto* self = formInCharge ? static_cast<TFormSetup*>(window->user_data()) : nullptr;
    // A row of the key table waiting for its key takes every key first.
    if (event == FL_KEYBOARD && self != nullptr && self->TableKeys->takeKey(Fl::event_key())) return 1;
    if (event == FL_KEYBOARD && enter && self != nullptr) {
        self->pressFocusedButton();
        return 1;
    }
    return Fl::handle_(event, window);
}

// Centred on the screen and kept above other windows.
void TFormSetup::show() {
    int screenX, screenY, screenW, screenH;
    Fl::screen_xywh(screenX, screenY, screenW, screenH, 0);
    FormSetup->position(screenX + (screenW - kClientWidth) / 2, screenY + (screenH - kClientHeight) / 2);
    FormSetup->show();
    KeepOnTop(*FormSetup);
    RadioGroupVideoItems[static_cast<size_t>(storedVideoItem())]->take_focus();
}

}  // namespace

int RunFormSetup(const std::string& programFolder) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = XDisplayName(nullptr);
        if (name == nullptr || name[0] == '\0')
            std::fprintf(stderr, "setup: no display to show the dialog on (DISPLAY is not set).\n");
        else
            std::fprintf(stderr, "setup: cannot open the display \"%s\" to show the dialog on.\n", name);
        return 1;
    }
    fl_open_display(display);
    Fl::set_font(FL_HELVETICA, kFontFace);
    FL_NORMAL_SIZE = kFontSize;
    fl_message_font(FL_HELVETICA, kFontSize);
    Fl::background(212, 208, 200);  // the grey of a desktop dialog
    TFormSetup form(programFolder);
    form.show();
    return Fl::run();
}

}  // namespace setup
