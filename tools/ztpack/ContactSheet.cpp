/*
 * Builds one picture that shows every sprite and sequence entry of a library, with its name
 * underneath. Each entry that yields a picture becomes a cell, and Place lays the cells out in
 * rows. Each cell is then pasted onto a blank sheet and labelled. Place has to run before any
 * pasting, because it fills in each cell's x and y and gives the sheet's size.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <vector>

#include "Pictures.h"
#include "SheetText.h"
#include "Windows1251.h"

namespace {

constexpr int SheetWidth = 1024;
constexpr int Gap = 6;
constexpr int LabelSize = 11;
constexpr int LabelHeight = 16;
constexpr int MinCellWidth = 64;
constexpr uint32_t Background = 0x303040FF;

struct Cell {
    RgbaImage picture;
    std::u32string name;
    int x, y;
};

// Places cells left to right in rows no wider than the sheet; returns the
// sheet's size.
std::pair<int, int> Place(std::vector<Cell>& cells) {
    int x = Gap, y = Gap, rowHeight = 0, width = Gap;
    for (Cell& cell : cells) {
        // A picture wider than the sheet is shown cut at its edge.
        const int w = std::clamp(cell.picture.width, MinCellWidth, SheetWidth - 2 * Gap);
        // A cell wraps only when its row already holds a cell, so an oversized first cell never
        // leaves an empty row; e.g. x = 900 and w = 200 give 900 + 200 + 6 = 1106 > 1024, so that
        // cell starts the next row.
        if (x > Gap && x + w + Gap > SheetWidth) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += w + Gap;
        width = std::max(width, x);
        // Each row is as tall as its tallest picture plus the label strip below it.
        rowHeight = std::max(rowHeight, cell.picture.height + LabelHeight);
    }
    return {width, y + rowHeight + Gap};
}

}  // namespace

RgbaImage ContactSheet(ResourceLibrary& library) {
    std::vector<Cell> cells;
    for (int32_t i = 0; i < library.count(); ++i)
        if (std::optional<RgbaImage> picture = EntryPicture(library, i))
            cells.push_back(Cell{*picture, Windows1251ToUnicode(library.entry(i).name), 0, 0});
    auto [width, height] = Place(cells);
    RgbaImage sheet = BlankImage(width, height, Background);
    SheetText text(LabelSize);
    for (const Cell& cell : cells) {
        Paste(sheet, cell.picture, cell.x, cell.y);
        // The label's y is LabelSize + 1 below the picture's bottom, which lies inside the
        // LabelHeight strip that Place reserved.
        text.draw(sheet, cell.x, cell.y + cell.picture.height + LabelSize + 1, cell.name);
    }
    return sheet;
}
