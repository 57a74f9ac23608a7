/*
 * Paints the title, menu, cursor, help and loading pictures, then registers them in the DataSet
 * under their names. Each picture starts from NewPicture and is built in layers: a background
 * through PaintEach, then shapes and text drawn over it in order, so later calls cover earlier
 * ones. Only the help picture takes input, the key and action pairs that ParseControls reads from
 * tab-separated text.
 */
#include "Screens.h"

#include <cmath>
#include <sstream>

#include "Noise.h"
#include "Painter.h"
#include "TextPainting.h"

const char* const TitleName = "ЗАСТАВКА_СПР";

namespace {

// This is the size of the title and help pictures; the menu and cursor pictures use the sizes in
// the header.
constexpr int ScreenWidth = 640, ScreenHeight = 480;
// Entry i is written in the menu picture's band i, so this order is the order on screen.
constexpr const char* MenuItems[6] = {"NEW GAME", "LOAD GAME", "DEMO", "HELP", "TEST LEVEL", "EXIT"};

// Night over the valley: deep blue above, fog near the horizon.
Rgb Sky(int x, int y) {
    const float v = static_cast<float>(y) / ScreenHeight, u = static_cast<float>(x) / ScreenWidth;
    // The sky lightens downward and reaches its lighter colour at v = 1/1.4, about 71% of the
    // height. Below that it stays flat.
    const Rgb sky = Mix({0.02f, 0.02f, 0.06f}, {0.16f, 0.14f, 0.20f}, std::min(1.0f, v * 1.4f));
    // The fog is weighted by a band centred at v = 0.62. It is at full strength within 0.125 of
    // that centre and fades to nothing 0.375 away.
    const float fog = Fractal(81, 4, 5, u, v * 0.5f) * std::clamp(1.5f - std::abs(v - 0.62f) * 4, 0.0f, 1.0f);
    return Mix(sky, {0.30f, 0.32f, 0.40f}, 0.45f * fog);
}

// A tower seen against the sky: a shaft with battlements and a pointed roof.
void Tower(RgbaImage& picture, int left, int right, int top) {
    const Rgb dark{0.03f, 0.03f, 0.05f};
    // The shaft reaches the bottom row, so it covers the hills that were painted before it.
    FillRect(picture, left, top, right, ScreenHeight - 1, dark);
    // Battlements begin every 12 pixels from the left side and rise 10 rows above the top. Each
    // ends 6 pixels on, or at the shaft's right side.
    for (int x = left; x <= right; x += 12) FillRect(picture, x, top - 10, std::min(right, x + 6), top, dark);
    const float middle = static_cast<float>(left + right) / 2, half = static_cast<float>(right - left) / 2 + 6;
    // The roof's 70 rows widen from a point to 6 pixels past each side of the shaft. The last row
    // is top - 11, directly above the battlements.
    for (int y = 0; y < 70; ++y) {
        const float w = half * static_cast<float>(y) / 70;
        FillRect(picture, static_cast<int>(middle - w), top - 80 + y, static_cast<int>(middle + w), top - 80 + y, dark);
    }
    for (int k = 0; k < 3; ++k)  // lit windows
        Ellipse(picture, middle, static_cast<float>(top + 40 + 60 * k), 3, 7, hue::Amber);
}

void Hills(RgbaImage& picture) {
    for (int x = 0; x < ScreenWidth; ++x) {
        const float u = static_cast<float>(x) / ScreenWidth;
        // For a fractal value f the ridge sits at row 380 + 80 * (f - 0.5). For example, f = 0.75
        // gives row 400.
        const int ridge = 380 + static_cast<int>(40 * (Fractal(82, 3, 4, u, 0.3f) - 0.5f) * 2);
        // The shade falls from full at the ridge to half at 100 rows below it.
        for (int y = ridge; y < ScreenHeight; ++y)
            Put(picture, x, y, Shade({0.06f, 0.06f, 0.08f}, 1 - 0.5f * static_cast<float>(y - ridge) / 100));
    }
}

}  // namespace

RgbaImage TitlePicture() {
    RgbaImage picture = NewPicture(ScreenWidth, ScreenHeight);
    // Layer order matters: sky, moon and glow, hills, then towers. The towers stand in front of
    // the hills, and the moon lies behind everything painted after it.
    PaintEach(picture, Sky);
    Ellipse(picture, 96, 150, 26, 26, {0.85f, 0.85f, 0.78f});
    Glow(picture, 96, 150, 120, {0.25f, 0.25f, 0.3f}, 0.6f);
    Hills(picture);
    Tower(picture, 18, 78, 230);
    Tower(picture, 120, 160, 300);
    Tower(picture, 556, 616, 210);
    Tower(picture, 492, 530, 290);
    const TextRenderer serif(Typeface::SerifBold, 84);
    const Coverage title = serif.render("Grimveil");
    PaintText(picture, title, (ScreenWidth - title.width) / 2, 12, {hue::Parchment, hue::Gold, 4, {0, 0, 0}});
    return picture;
}

RgbaImage MenuPicture() {
    RgbaImage picture = NewPicture(MenuWidth, MenuHeight);
    const TextRenderer serif(Typeface::SerifBold, 30);
    for (int i = 0; i < 6; ++i) {
        const Coverage label = serif.render(MenuItems[i]);
        // Centres the label vertically in its band. For example, item 2 with a 20-pixel label
        // starts at 108 + 3 = 111.
        const int top = MenuItemStep * i + (MenuItemHeight - label.height) / 2;
        PaintText(picture, label, 12, top, {hue::Parchment, hue::Amber, 2, {0.02f, 0.02f, 0.03f}});
    }
    return picture;
}

// A gem set in a golden arrowhead pointing at the item, lit from the upper left.
RgbaImage CursorPicture() {
    RgbaImage picture = NewPicture(CursorSide, CursorSide);
    for (int y = 4; y < CursorSide - 4; ++y) {
        // Row 4 reaches 6 and draws nothing. The width grows by 2 per row to 46 at the middle row,
        // 24, then shrinks again; x < 46 leaves a 2-pixel margin.
        const int reach = 6 + (CursorSide / 2 - 4 - std::abs(y - CursorSide / 2)) * 2;
        // The upper half is brighter than the lower to match the light from the upper left.
        for (int x = 6; x < reach && x < CursorSide - 2; ++x)
            Put(picture, x, y, Shade(hue::Gold, y < CursorSide / 2 ? 1.1f : 0.7f));
    }
    Ellipse(picture, 20, 24, 7, 7, hue::Blood);
    // The highlight sits up and to the left of the gem's centre.
    Ellipse(picture, 18, 22, 2.5f, 2.5f, {1, 0.7f, 0.7f});
    return picture;
}

Controls ParseControls(const std::string& text) {
    Controls controls;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        // The key is everything before the first tab. Comment lines, empty lines and lines without
        // a tab are dropped.
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        // The action starts at the first non-tab character after the key, so several tabs may be
        // used to line up the columns.
        controls.emplace_back(line.substr(0, tab), line.substr(line.find_first_not_of('\t', tab)));
    }
    return controls;
}

RgbaImage HelpPicture(const Controls& controls) {
    RgbaImage picture = NewPicture(ScreenWidth, ScreenHeight);
    PaintEach(picture, [](int x, int y) {
        return Shade({0.10f, 0.09f, 0.11f}, 0.7f + 0.6f * Fractal(91, 8, 4, x / 640.0f, y / 480.0f));
    });
    FillRect(picture, 24, 70, 615, 71, hue::Gold);
    const TextRenderer heading(Typeface::SerifBold, 40), keys(Typeface::SansBold, 16), actions(Typeface::Sans, 16);
    const Coverage title = heading.render("Controls");
    PaintText(picture, title, (ScreenWidth - title.width) / 2, 18, {hue::Parchment, hue::Gold, 3, {0, 0, 0}});
    // Rows are 21 pixels tall for up to 18 controls and shrink to fit 384 pixels after that; 24
    // controls get 16-pixel rows. The max with 1 keeps an empty list from dividing by zero.
    const int rowHeight = std::min(21, 384 / std::max<int>(1, static_cast<int>(controls.size())));
    for (size_t i = 0; i < controls.size(); ++i) {
        const int y = 84 + static_cast<int>(i) * rowHeight;
        const Coverage key = keys.render(controls[i].first), action = actions.render(controls[i].second);
        // Both columns put their baseline 14 pixels below the row top, so the key and action line
        // up even though their typefaces differ.
        PaintText(picture, key, 36, y + 14 - key.baseline, {hue::Gold, hue::Amber, 1, {0, 0, 0}});
        PaintText(picture, action, 330, y + 14 - action.baseline, {hue::Parchment, hue::Bone, 1, {0, 0, 0}});
    }
    return picture;
}

RgbaImage WaitPicture() {
    RgbaImage picture = NewPicture(320, 64);
    const TextRenderer serif(Typeface::SerifBold, 30);
    const Coverage text = serif.render("Please wait");
    PaintText(picture, text, (320 - text.width) / 2, 10, {hue::Parchment, hue::Amber, 2, {0.02f, 0.02f, 0.03f}});
    Line(picture, 40, 54, 280, 54, 2, hue::Gold);
    Ellipse(picture, 160, 54, 5, 5, hue::Blood);
    return picture;
}

void AddScreens(DataSet& data, const Controls& controls) {
    // The two 640 x 480 pictures, title and help, pass 0; the three smaller ones pass 8.
    data.sprite(TitleName, TitlePicture(), 0, Sizing::Same);
    data.sprite("MENU_SP", MenuPicture(), 8, Sizing::Same);
    data.sprite("CURSOR_SP", CursorPicture(), 8, Sizing::Same);
    data.sprite("HELP.SPR", HelpPicture(controls), 0, Sizing::Same);
    data.sprite("WAITMSG.SPR", WaitPicture(), 8, Sizing::Same);
}
