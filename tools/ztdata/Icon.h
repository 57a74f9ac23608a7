#pragma once
// The game's icon for desktops: a tower with a lit window under the moon,
// on a rounded tile of night sky, drawn at four times its size and shrunk
// so that even the smallest has soft edges.

#include <string>

#include "Png.h"

// The sizes of the hicolor icon theme the icon is made in.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

RgbaImage IconPicture(int size);

// Writes FOLDER/hicolor/NxN/apps/zt.png for every size; a ToolError when a
// file cannot be written.
void WriteIcons(const std::string& folder);
