#pragma once
// Every picture of a library (sprites, and sequences as sheets) on one
// picture with its name below it, for looking at art.

#include "Png.h"
#include "resources/ResourceLibrary.h"

RgbaImage ContactSheet(ResourceLibrary& library);
