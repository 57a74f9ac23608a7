#pragma once
// The sprites of a frame: the things, items and monsters of the visible
// cells, then the projectiles in flight. Asking an object for its current
// picture is also what turns its animation and, for a monster, runs its
// behaviour.

#include "render/SpriteList.h"
#include "render/ViewState.h"
#include "render/VisibleCells.h"
#include "world/World.h"

void MakeCellSprites(World& world, const VisibleCells& cells, const ViewState& view, SpriteList& sprites);
void MakeCloneSprites(World& world, const ViewState& view, SpriteList& sprites);
