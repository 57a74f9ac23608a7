#pragma once
// What one logic step leaves for the frames drawn until the next one: the
// camera and the look its view was prepared with, where the objects of the
// table stood, the sprites its view made (with the pictures the objects
// chose then) and how far the sliding pictures had moved. A frame drawn
// between two steps is made from the two latest records alone.

#include <array>
#include <cstdint>
#include <vector>

#include "objects/Placement.h"
#include "render/Face.h"
#include "render/ViewRecord.h"
#include "world/World.h"

class GameObject;

// How a sprite's foot follows its owner between two steps.
enum SpriteFollow : uint8_t {
    FollowNone = 0,  // things standing at their cell's centre
    FollowAcross = 1,  // x and z
    FollowAll = 3,     // x, y and z
};

// A sprite as the step's view made it.
struct SpriteRecord {
    const GameObject* owner;  // who it shows; compared, never asked anything
    uint8_t code;             // the owner's place in the object table
    Sprite* picture;
    FacePoint foot;
    int32_t height;
    int32_t width;
    uint16_t flags;
    int16_t cell;
    uint8_t follow;
};

// Where an object of the table stood after the step.
struct ObjectPose {
    const GameObject* object = nullptr;
    int32_t x = 0, y = 0, z = 0;
    uint16_t relocations = 0;  // changes when it was put down somewhere new
    bool shown = false;        // drawn at all (a projectile in flight)
};

// Where an object stands now (none for an empty place).
ObjectPose PoseOf(const GameObject* object);

// A picture that slides with its owner's phase: doors, flowing liquids.
struct SlideRecord {
    Sprite* picture;
    int16_t period;
    int16_t phase;
    bool wraps;  // from the last phase on to 0 is one step on
};

// The weapon in hand as the step would draw it; `lift` is how far up the
// lifting or lowering has brought it.
struct WeaponPose {
    const GameObject* weapon = nullptr;  // compared only
    Sprite* picture = nullptr;
    Sprite* mark = nullptr;  // the aiming mark, or none
    int32_t x = 0, base = 0, lift = 0;
    int32_t width = 0, height = 0;
    int32_t markX = 0, markY = 0, markWidth = 0, markHeight = 0;
};

struct StepRecord {
    Placement camera;
    int16_t horizonShift = 0;  // the look's
    int16_t viewSize = FullViewSize;  // a size changed after the step shows from the next one
    const GameObject* player = nullptr;
    uint16_t playerRelocations = 0;
    std::array<ObjectPose, ObjectTableSize> objects{};
    std::vector<SpriteRecord> sprites;
    std::vector<SlideRecord> slides;
    WeaponPose weapon;
};

// The two latest records. After forget() the next record stands alone: the
// frames after it show it where it is.
class MotionHistory {
public:
    const StepRecord& previous() const { return records_[1 - latest_]; }
    const StepRecord& latest() const { return records_[latest_]; }
    // The record for the step being taken; the oldest one is reused.
    StepRecord& next();
    // The step's record is complete: it becomes the latest (and, after
    // forget(), the previous too).
    void commit();
    void forget() { fresh_ = true; }

private:
    std::array<StepRecord, 2> records_;
    int latest_ = 0;
    bool fresh_ = true;
};
