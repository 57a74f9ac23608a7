#pragma once
// The pictures of the screens outside play: the title "Grimveil", the main
// menu with its six items, the menu cursor, the help picture with the
// controls, and the picture shown while a level loads.

#include <string>
#include <utility>
#include <vector>

#include "DataSet.h"

// The title picture's name, "ЗАСТАВКА_СПР", in UTF-8.
extern const char* const TitleName;

// Size of the menu picture; the menu draws it at half size from (95, 55)
// of a 320 x 200 layout and its cursor rows from (70, 50), 27 apart.
constexpr int MenuWidth = 320;
constexpr int MenuHeight = 300;
constexpr int CursorSide = 48;
// Item i is written on the picture rows [MenuItemStep * i, MenuItemStep * i + MenuItemHeight).
constexpr int MenuItemStep = 54;
constexpr int MenuItemHeight = 26;

// The controls on the help picture: key, action.
using Controls = std::vector<std::pair<std::string, std::string>>;

// Lines "KEY<TAB>ACTION"; lines starting with '#' and empty lines are skipped.
Controls ParseControls(const std::string& text);

RgbaImage TitlePicture();
RgbaImage MenuPicture();
RgbaImage CursorPicture();
RgbaImage HelpPicture(const Controls& controls);
RgbaImage WaitPicture();

void AddScreens(DataSet& data, const Controls& controls);
