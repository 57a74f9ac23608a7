#pragma once
// An actor's character in the moving map: taken out of its cell, written
// into its cell, or carried along when the actor is put somewhere else.

#include "objects/Actor.h"
#include "world/World.h"

void LeaveMovingMap(World& world, const Actor& actor);
void EnterMovingMap(World& world, const Actor& actor);
// The actor's placement becomes `to`; its character moves with it.
void MoveActorTo(World& world, Actor& actor, const Placement& to);
