/*
 * Turns compact text rows into the glyph rectangles of two font tables and works out the picture
 * size that holds them. Each table is parsed on its first call and kept in a function-local
 * static, so later calls return the same object without parsing again. Every row gives one y for
 * all of its rectangles, followed by groups of character, x, width and height. The size functions
 * take the farthest right and bottom edges over all rectangles, so they depend only on the parsed
 * boxes and not on the order of the rows.
 */
#include "FontTables.h"

#include <algorithm>
#include <sstream>

namespace {

// Rows of "y: c x w h; c x w h; ..." where c is the character itself
// (NL for newline, SP for space).
std::vector<GlyphBox> ParseRows(const std::vector<std::string>& rows) {
    std::vector<GlyphBox> glyphs;
    for (const std::string& row : rows) {
        // Each row gets its own stream, so a malformed row cannot disturb the rows after it.
        std::istringstream in(row);
        int y = 0;
        // Reads the separator after the row's y; its value is never checked, so any single
        // non-space character is accepted there.
        char colon = 0;
        in >> y >> colon;
        std::string character;
        GlyphBox box{};
        // Reading stops at the first group that lacks any of its four fields, and a partial group
        // at the end of a row is dropped. If the row's y itself fails to parse, the stream is
        // already failed and the row adds no boxes.
        while (in >> character >> box.x >> box.width >> box.height) {
            // "NL" and "SP" name newline and space, which cannot be written as tokens; any other
            // token gives only its first byte, so "AB" would be read as 'A'. The cast through
            // unsigned char keeps bytes above 127 positive.
            box.code = character == "NL" ? '\n' : character == "SP" ? ' ' : static_cast<unsigned char>(character[0]);
            box.y = y;
            glyphs.push_back(box);
        }
    }
    return glyphs;
}

}  // namespace

const FontTable& Font1Table() {
    // For example, the group "0 4 18 26" in row 55 gives the character '0' at x 4, y 55, 18 wide
    // and 26 high; the 25 is the table's baseline.
    static const FontTable table{
        "FONT1", 25,
        ParseRows({
            "0: NL 0 18 26 SP 0 16 26",
            "9: / 267 10 27",
            "51: ? 301 17 30",
            "55: 0 4 18 26 1 26 13 26 2 43 17 26 3 63 18 27 4 83 22 26 5 109 15 27 6 129 18 27 7 151 17 29 "
            "8 170 19 26 9 191 18 27 : 212 5 26",
            "96: A 1 29 29 B 31 26 29 C 61 27 29 D 90 28 29 E 119 27 39 F 147 24 29 G 174 29 29 H 206 31 39 "
            "I 238 15 29 J 253 20 33 K 275 31 29 L 308 25 29 M 334 38 29",
            "138: N 1 28 29 O 33 29 29 P 65 24 29 Q 91 29 35 R 122 28 29 S 153 19 29 T 176 25 29 U 203 28 29 "
            "V 234 28 29 W 264 40 29 X 305 27 29 Y 334 29 29 Z 365 25 29",
            "180: a 2 19 29 b 23 21 29 c 46 17 29 d 65 21 29 e 88 17 29 f 106 14 29 g 121 19 38 h 141 21 29 "
            "i 164 10 29 j 174 12 38 k 190 21 29 l 213 10 29 m 224 34 29",
            "222: n 2 22 29 o 25 19 29 p 46 21 37 q 69 21 38 r 92 17 29 s 111 14 29 t 127 13 29 u 141 21 29 "
            "v 164 19 29 w 185 29 29 x 215 19 29 y 236 19 37 z 257 17 29",
        })};
    return table;
}

const FontTable& Font2Table() {
    // Rows are taken as written, so a row such as 90, holding only d and g, can put characters on
    // a different y from their neighbours.
    static const FontTable table{
        "FONT2", 12,
        ParseRows({
            "0: NL 0 9 13 SP 0 8 13",
            "2: / 133 5 14",
            "25: ? 150 8 15",
            "27: 0 1 9 13 1 12 7 13 2 21 9 13 3 31 9 14 4 41 11 13 5 54 8 14 6 64 9 14 7 75 9 15 8 84 10 13 "
            "9 95 9 14 : 105 3 13",
            "49: A 1 14 14 B 16 13 14 C 30 13 14 D 44 15 14 E 60 14 14 F 74 11 14 G 87 15 14 H 102 16 14 "
            "I 120 7 14 J 127 10 16 K 138 15 14 L 153 13 14 M 167 19 14",
            "70: N 1 15 14 O 17 15 14 P 32 13 14 Q 45 15 18 R 62 14 14 S 77 9 14 T 87 13 14 U 101 15 14 "
            "V 116 15 14 W 131 20 14 X 153 13 14 Y 182 13 14",
            "90: d 33 10 14 g 61 9 20",
            "91: a 2 9 14 b 11 11 14 c 23 9 14 e 43 8 14 f 53 8 14 h 70 11 14 i 82 5 14 j 87 5 19 k 94 11 14 "
            "l 106 5 14 m 112 12 14",
            "113: n 1 11 13 o 13 9 13 p 24 10 18 q 35 10 18 r 47 8 13 s 55 8 13 t 63 6 13 u 70 11 13 v 83 9 13 "
            "w 93 14 13 x 108 9 13 y 117 10 18 z 129 9 13",
        })};
    return table;
}

// In FONT1 the rightmost edge is Z's, 365 + 25 = 390. A table with no boxes gives 0.
int FontPictureWidth(const FontTable& table) {
    int width = 0;
    for (const GlyphBox& box : table.glyphs) width = std::max(width, box.x + box.width);
    return width;
}

// In FONT1 the lowest edge is row 222 plus q's height of 38, giving 260.
int FontPictureHeight(const FontTable& table) {
    int height = 0;
    for (const GlyphBox& box : table.glyphs) height = std::max(height, box.y + box.height);
    return height;
}
