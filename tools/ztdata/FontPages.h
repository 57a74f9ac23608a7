#pragma once
// The pictures of the two fonts: every character of a font table drawn
// inside its own rectangle, light gold on black (black is transparent when
// the game copies a glyph).

#include "DataSet.h"
#include "FontTables.h"

RgbaImage FontPicture(const FontTable& table, int pixelSize);

void AddFonts(DataSet& data);
