#include "render/InBetweenView.h"

#include <algorithm>

#include "render/Interpolation.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "render/SpriteFace.h"

namespace {

bool CameraJumped(const StepRecord& before, const StepRecord& after) {
    return before.player != after.player || before.playerRelocations != after.playerRelocations;
}

// The same object, drawn in both steps and not put down anew between them.
bool Glides(const ObjectPose& before, const ObjectPose& after) {
    return before.object == after.object && before.object != nullptr && before.shown && after.shown &&
           before.relocations == after.relocations;
}

// A record's foot moved by its owner's way from where it stood in the
// record's own step to where it stands `fraction` between the steps.
FacePoint Moved(const SpriteRecord& sprite, const ObjectPose& own, const ObjectPose& before, const ObjectPose& after,
                int32_t fraction) {
    FacePoint foot = sprite.foot;
    foot.x += Lerp(before.x, after.x, fraction) - own.x;
    foot.z += Lerp(before.z, after.z, fraction) - own.z;
    if (sprite.follow == FollowAll) foot.y += Lerp(before.y, after.y, fraction) - own.y;
    return foot;
}

void AddSprite(const SpriteRecord& sprite, FacePoint foot) {
    render.sprites.add(
        new SpriteFace(render.view, foot, sprite.height, sprite.width, sprite.flags, sprite.picture, sprite.cell));
}

// A thing standing in its cell, or a follower, is the same sprite when its
// owner (and, for a thing, its cell) is.
int64_t SpriteKey(const SpriteRecord& sprite) {
    return sprite.follow == FollowNone ? (int64_t{sprite.code} << 32) + sprite.cell + 1 : int64_t{sprite.code} << 32;
}

class SpritesBetween {
public:
    SpritesBetween(const World& world, const MotionHistory& motion, int32_t fraction)
        : world_(world), before_(motion.previous()), after_(motion.latest()), fraction_(fraction) {}

    void make() {
        keys_.clear();
        for (const SpriteRecord& sprite : after_.sprites) {
            keys_.push_back(SpriteKey(sprite));
            latest(sprite);
        }
        std::sort(keys_.begin(), keys_.end());
        for (const SpriteRecord& sprite : before_.sprites)
            if (!std::binary_search(keys_.begin(), keys_.end(), SpriteKey(sprite))) older(sprite);
    }

private:
    // Made by the latest step: moved back toward the previous step's place.
    void latest(const SpriteRecord& sprite) {
        const ObjectPose& before = before_.objects[sprite.code];
        const ObjectPose& after = after_.objects[sprite.code];
        if (sprite.follow == FollowNone || !Glides(before, after)) {
            AddSprite(sprite, sprite.foot);
            return;
        }
        AddSprite(sprite, Moved(sprite, after, before, after, fraction_));
    }

    // Seen by the previous step only (out of the latest step's sight): kept
    // while its owner is still there and moved on toward the latest place.
    void older(const SpriteRecord& sprite) {
        if (sprite.follow == FollowNone) {
            if (stillStands(sprite)) AddSprite(sprite, sprite.foot);
            return;
        }
        const ObjectPose& before = before_.objects[sprite.code];
        const ObjectPose& after = after_.objects[sprite.code];
        if (Glides(before, after))
            AddSprite(sprite, Moved(sprite, before, before, after, fraction_));
    }

    bool stillStands(const SpriteRecord& sprite) const {
        const int32_t cell = sprite.cell;
        return world_.objectIn(world_.ThingMap, cell) == sprite.owner ||
               world_.objectIn(world_.MovingMap, cell) == sprite.owner;
    }

    const World& world_;
    const StepRecord& before_;
    const StepRecord& after_;
    int32_t fraction_;
    std::vector<int64_t> keys_;
};

}  // namespace

Placement CameraBetween(const StepRecord& before, const StepRecord& after, int32_t fraction) {
    Placement camera = after.camera;
    if (CameraJumped(before, after)) return camera;
    camera.x = Lerp(before.camera.x, after.camera.x, fraction);
    camera.y = Lerp(before.camera.y, after.camera.y, fraction);
    camera.z = Lerp(before.camera.z, after.camera.z, fraction);
    camera.heading = LerpHeading(before.camera.heading, after.camera.heading, fraction);
    return camera;
}

int16_t HorizonBetween(const StepRecord& before, const StepRecord& after, int32_t fraction) {
    if (CameraJumped(before, after)) return after.horizonShift;
    return static_cast<int16_t>(Lerp(before.horizonShift, after.horizonShift, fraction));
}

void RenderInBetween(World& world, const MotionHistory& motion, int32_t fraction, ViewRecord& record) {
    const StepRecord& before = motion.previous();
    const StepRecord& after = motion.latest();
    const Placement camera = CameraBetween(before, after, fraction);
    StartView(world, camera, record, HorizonBetween(before, after, fraction));
    SpritesBetween(world, motion, fraction).make();
    render.tree.coverageWalk(render.view.window, nullptr);
}
