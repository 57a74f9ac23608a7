#include "game/HelpPage.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "game/HelpLines.h"
#include "graphics/Bitmap.h"
#include "graphics/Darken.h"
#include "graphics/Font.h"
#include "graphics/GraphicsState.h"
#include "graphics/Text.h"
#include "resources/ResourceGetters.h"
#include "resources/Sprite.h"

namespace {

// Places on the help picture, which is 640 x 480 and drawn over the whole
// screen: the heading's rule ends above HeadingBottom.
constexpr int32_t PictureWidth = 640;
constexpr int32_t PictureHeight = 480;
constexpr int32_t HeadingBottom = 73;
constexpr int32_t TextLeft = 36;
constexpr int SmallFont = 2;
constexpr size_t LongestRow = 79;  // what printToSprite keeps of a text
constexpr const char* Indent = "    ";

int32_t Across(int32_t x) { return x * screenBitmap->width / PictureWidth; }
int32_t Down(int32_t y) { return y * screenBitmap->height / PictureHeight; }

bool Fits(const std::string& row, int32_t width) {
    return row.size() <= LongestRow && measureText(row.c_str()).width <= width;
}

std::string Drawable(std::string text) {
    for (char& c : text) {
        const auto lower = static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)));
        if (glyphWidth(static_cast<uint8_t>(c)) == 0 && glyphWidth(lower) != 0) c = static_cast<char>(lower);
    }
    return text;
}

// The line's pieces: up to and with the blank and slash of each separator,
// then the rest.
std::vector<std::string> Pieces(const std::string& line) {
    const size_t kept = std::strlen(HelpKeySeparator) - 1;  // the blank after the slash starts the next piece
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < line.size()) {
        const size_t separator = line.find(HelpKeySeparator, start);
        const size_t end = separator == std::string::npos ? line.size() : separator + kept;
        pieces.push_back(line.substr(start, end - start));
        start = end;
    }
    return pieces;
}

using Page = std::vector<std::string>;

// The rows of every page, at most `perPage` on one: a line's rows go on the
// next page together rather than part here and part there, unless they fill
// more than a page by themselves.
std::vector<Page> Pages(const std::vector<std::string>& lines, int32_t width, size_t perPage) {
    std::vector<Page> pages(1);
    for (const std::string& line : lines) {
        std::vector<std::string> rows = HelpRows(line, width);
        if (!pages.back().empty() && pages.back().size() + rows.size() > perPage) pages.emplace_back();
        for (std::string& row : rows) {
            if (pages.back().size() == perPage) pages.emplace_back();
            pages.back().push_back(std::move(row));
        }
    }
    return pages;
}

void DrawRow(Sprite* canvas, int32_t x, int32_t y, const std::string& row) {
    printToSprite(canvas, 0, 0, "%s", row.c_str());
    screenBitmap->drawSpriteScaled(x, y, canvas, canvas->width, canvas->height);
}

// The picture over the whole screen, darkened under its heading, and the
// small font for the text over it.
void DrawBackground() {
    Bitmap& screen = *screenBitmap;
    screen.drawSpriteScaled(0, 0, getSprite("HELP.SPR"), screen.width, screen.height);
    DarkenRect(screen, 0, Down(HeadingBottom), screen.width, screen.height);
    selectFont(SmallFont);
}

std::string Foot(int32_t page, int32_t pages) {
    const std::string leave = "Escape: menu";
    if (pages == 1) return leave;
    return std::to_string(page + 1) + "/" + std::to_string(pages) + "  Enter: next  " + leave;
}

}  // namespace

std::vector<std::string> HelpRows(const std::string& line, int32_t width) {
    std::vector<std::string> rows;
    for (const std::string& piece : Pieces(Drawable(line))) {
        if (!rows.empty() && Fits(rows.back() + piece, width))
            rows.back() += piece;
        else
            rows.push_back(rows.empty() ? piece : Indent + piece.substr(std::min(piece.find_first_not_of(' '), piece.size())));
        if (rows.back().size() > LongestRow) rows.back().resize(LongestRow);
    }
    return rows;
}

int32_t DrawHelpPage(const std::vector<std::string>& lines, int32_t page) {
    Bitmap& screen = *screenBitmap;
    DrawBackground();
    const int32_t lineHeight = screen.lineHeight, left = Across(TextLeft), width = screen.width - 2 * left;
    const int32_t gap = lineHeight / 4;  // under the heading, and under the foot
    const int32_t top = Down(HeadingBottom) + gap, foot = screen.height - gap - lineHeight;
    const std::vector<Page> pages = Pages(lines, width, static_cast<size_t>(std::max(1, (foot - top) / lineHeight)));
    const auto count = static_cast<int32_t>(pages.size());
    page %= count;
    Sprite* canvas = createSprite(static_cast<int16_t>(width), static_cast<int16_t>(lineHeight), SpriteKeyed);
    int32_t y = top;
    for (const std::string& row : pages[static_cast<size_t>(page)]) {
        DrawRow(canvas, left, y, row);
        y += lineHeight;
    }
    DrawRow(canvas, left, foot, Foot(page, count));
    freeSprite(canvas);
    return count;
}
