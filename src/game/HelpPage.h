#pragma once
// The help screen's pages: the help picture with its part under the heading
// darkened, and over it the help lines in the small font, as many rows as
// the screen has room for; a line too wide for the screen goes on in the
// next row. The foot says which page it is and how to turn it.

#include <cstdint>
#include <string>
#include <vector>

// The rows a line takes in the current font on a screen part `width`
// pixels wide: it breaks after a key's separator, and the rows after the
// first are indented. A capital the font lacks is drawn as its small
// letter. Every row keeps to printToSprite's length.
std::vector<std::string> HelpRows(const std::string& line, int32_t width);

// Draws page `page` (0 is the first; past the last it counts round) and
// returns the number of pages.
int32_t DrawHelpPage(const std::vector<std::string>& lines, int32_t page);
