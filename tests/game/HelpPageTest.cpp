// The help screen: the lines it shows for the player's bindings, the rows
// they take on a narrow screen, and the pages drawn over the help picture
// at the smallest and largest screens in both pixel layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "ScreenFixture.h"
#include "game/HelpLines.h"
#include "game/HelpPage.h"
#include "graphics/Darken.h"
#include "graphics/GraphicsState.h"
#include "graphics/Text.h"
#include "platform/Keys.h"
#include "resources/ResourceGetters.h"

namespace zttest {
namespace {

// Tests build help lines from a KeyBindings map with HelpLines, wrap them with HelpRows against
// the selected font's measureText, and draw pages with DrawHelpPage onto screenBitmap. The line
// tests need no screen, while the HelpScreen fixture opens a screen and then the library before
// anything is measured or drawn. The page test draws the help picture and darkens it below the
// heading itself, then compares pixel runs before and after DrawHelpPage to find the text and
// which rows a rebinding changes. Page counts are kept by screen width across both pixel layouts.
TEST(HelpLinesTest, EveryCommandWithItsKeysThenTheFixedKeys) {
    KeyBindings bindings = DefaultBindings();
    bindings[Bound::Fire] = {vk::F7, 'Q'};
    bindings[Bound::Pause] = {};
    bindings[Bound::Map] = {vk::Tab, vk::PadBack};
    const std::vector<std::string> lines = HelpLines(bindings);
    // Lines are indexed by command first, so more than BoundCount lines means the fixed-key lines
    // follow them.
    ASSERT_GT(lines.size(), static_cast<size_t>(BoundCount));
    struct Case {
        Bound command;
        const char* line;
    };
    const Case cases[] = {
        {Bound::Forward, "Forward: Up / PadUp / LeftStickUp"},
        {Bound::Fire, "Fire: F7 / Q"},
        {Bound::Pause, "Pause: no key"},
        {Bound::Map, "Map: Tab / PadBack"},
        {Bound::FullScreen, "FullScreen: F10"},
    };
    // Line i belongs to command i: keys are joined by " / ", and an empty binding reads "no key".
    for (const Case& c : cases) EXPECT_EQ(lines[static_cast<size_t>(c.command)], c.line);
    // Fixed-key lines may come in any order, but only after the command lines.
    for (const char* fixed : {"0 to 9: weapons", "D: frame rate", "Add / Subtract / Equals / Minus: view size",
                              "F11: brightness", "F12: quit", "PrintScreen: screenshot"})
        EXPECT_NE(std::find(lines.begin() + BoundCount, lines.end(), fixed), lines.end()) << fixed;
}

// Both fonts draw letters, digits, blanks, ":" and "/" and nothing else
// that a line could need.
TEST(HelpLinesTest, OnlyCharactersTheFontsDraw) {
    for (const std::string& line : HelpLines(DefaultBindings()))
        for (const char c : line)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == ':' || c == '/') << line;
}

class HelpScreen : public ScreenTest {
protected:
    // The screen is opened before the library, and both must be open before any font or sprite is
    // used.
    void Open(int32_t width, int32_t height, bool rgb555) {
        OpenScreen(width, height, rgb555);
        OpenLibrary();
    }
    // Rows run from y0 up to but not including y1, each over the full width, so an index divided
    // by the width gives the row counted from y0.
    std::vector<uint16_t> Pixels(int32_t y0, int32_t y1) {
        std::vector<uint16_t> pixels;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < screenBitmap->width; ++x) pixels.push_back(machine().pixel(x, y));
        return pixels;
    }
};

TEST_F(HelpScreen, ALineTooWideGoesOnInIndentedRowsThatFit) {
    Open(320, 200, false);
    // The widths 284 and 200 below are checked against this font's measurements.
    selectFont(2);
    struct Case {
        const char* line;
        int32_t width;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"Fire: F7 / Q", 284, {"Fire: F7 / Q"}},
        {"Use: Return / MouseRight / PadLeftTrigger / PadA", 284, {"Use: Return / MouseRight /", "    PadLeftTrigger / PadA"}},
        {"Use: Return / MouseRight / PadLeftTrigger / PadA", 200, {"Use: Return /", "    MouseRight /", "    PadLeftTrigger /", "    PadA"}},
        {"Strafe: Z / X", 284, {"Strafe: z / X"}},  // the small font has no capital Z
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = HelpRows(c.line, c.width);
        // A continuation row starts with four blanks, and a break falls after " /".
        EXPECT_EQ(rows, c.rows) << c.line << " in " << c.width;
        // Each row, indent included, must fit the width.
        for (const std::string& row : rows) EXPECT_LE(measureText(row.c_str()).width, c.width) << row;
    }
}

// The page is the picture, darkened under the heading, with the rows of text
// over it; a command's other key changes its row and no other.
TEST_F(HelpScreen, ThePageShowsTheBoundKeysOverTheDarkenedPicture) {
    struct Case {
        int32_t width, height;
        bool rgb555;
    };
    std::map<int32_t, int32_t> pagesAt;  // by screen width
    for (const Case c : {Case{320, 200, false}, Case{320, 200, true}, Case{1024, 768, false}, Case{1024, 768, true}}) {
        Open(c.width, c.height, c.rgb555);
        // Heading height scales with screen height: 200 gives 14600/480 = 30 rows, and 768 gives
        // 116.
        const int32_t heading = c.height * 73 / 480;
        screenBitmap->drawSpriteScaled(0, 0, getSprite("HELP.SPR"), c.width, c.height);
        const std::vector<uint16_t> pictureHeading = Pixels(0, heading);
        // This rebuilds the background DrawHelpPage leaves under its text, so the first differing
        // pixel marks text.
        DarkenRect(*screenBitmap, 0, heading, c.width, c.height);
        const std::vector<uint16_t> darkened = Pixels(heading, c.height);

        KeyBindings bindings = DefaultBindings();
        const int32_t pages = DrawHelpPage(HelpLines(bindings), 0);
        pagesAt[c.width] = pages;
        // The heading must stay the undarkened picture.
        EXPECT_EQ(Pixels(0, heading), pictureHeading) << c.width;
        // Rows start a quarter line below the heading, using integer division, so a line height of
        // 10 gives an offset of 2.
        const int32_t lineHeight = screenBitmap->lineHeight, top = heading + lineHeight / 4;
        const std::vector<uint16_t> page = Pixels(heading, c.height);
        const auto text = std::mismatch(page.begin(), page.end(), darkened.begin());
        ASSERT_NE(text.first, page.end()) << "no text over the picture at " << c.width;
        EXPECT_GE((text.first - page.begin()) / c.width, top - heading) << "text above the first row";

        // Only TurnLeft is rebound, so the two drawings may differ only within its row band.
        bindings[Bound::TurnLeft] = {'Q'};
        DrawHelpPage(HelpLines(bindings), 0);
        const std::vector<uint16_t> other = Pixels(heading, c.height);
        const auto firstChange = std::mismatch(other.begin(), other.end(), page.begin()).first - other.begin();
        // A reverse scan finds the last differing pixel, then that pixel is converted back to an
        // index from the front.
        const auto lastChange = other.rend() - std::mismatch(other.rbegin(), other.rend(), page.rbegin()).first - 1;
        ASSERT_LT(firstChange, static_cast<ptrdiff_t>(other.size())) << "TurnLeft's key is not shown at " << c.width;
        const auto firstRow = firstChange / c.width + heading, lastRow = lastChange / c.width + heading;
        // The first and last changed rows must fall in the same lineHeight band counted from top.
        EXPECT_EQ((firstRow - top) / lineHeight, (lastRow - top) / lineHeight) << "more than TurnLeft's row changed at " << c.width;
    }
    EXPECT_LE(pagesAt[1024], 2) << "a large screen has room for nearly every line";
    // The narrow screen fits fewer lines on a page, so it needs more pages.
    EXPECT_GT(pagesAt[320], pagesAt[1024]);
}

}  // namespace
}  // namespace zttest
