#pragma once
// The levels' palette "GAMEP1": sixteen ramps of sixteen shades, one for
// each colour family of the art, each running from near black through the
// family's colour to a pale highlight. It feeds the light tables.

#include "resources/StoredResources.h"

// 768 bytes of 8-bit red, green, blue.
Bytes GamePalette();
