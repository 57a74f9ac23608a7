#pragma once
// With smooth motion every logic step is recorded for the frames drawn
// after it: the camera and the look its view was prepared with, where the
// objects of the table stand, the sprites the view made, the phases of the
// doors and flowing liquids, and the weapon in hand as the step would draw
// it (none when it draws none).

#include "render/StepRecord.h"

void RecordStep(const WeaponPose& weapon);
