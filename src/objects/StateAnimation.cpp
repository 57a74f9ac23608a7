#include "objects/BehaviourState.h"

#include "objects/Monster.h"

void BehaviourState::startAnimation(int16_t first) {
    frameIndex = static_cast<int16_t>(first - 1);
    stopAnimation = 0;
    if (flic == nullptr) return;
    const FlicFrameInfo shown = frameInfo(flic, 0, viewAngle);
    picture = shown.sprite;
    startShown_ = true;
    schedule(ActionOf<BehaviourState, &BehaviourState::advanceFrame>, shown.delay);
}

void BehaviourState::cancelAnimation() { cancel(ActionOf<BehaviourState, &BehaviourState::advanceFrame>); }

Sprite* BehaviourState::drawnPicture() const {
    if (!startShown_ || flic == nullptr) return picture;
    Sprite* side = frameInfo(flic, 0, ViewAngle(*monster)).sprite;
    return side != nullptr ? side : picture;
}

// The next frame of the view, the first again after the last (the call
// that wraps gives no picture and is repeated), for as long as it lasts.
void BehaviourState::advanceFrame() {
    if (stopAnimation) {
        dropCurrent();
        return;
    }
    FlicFrameInfo next = nextFrame(flic, viewAngle, frameIndex);
    if (next.sprite == nullptr) next = nextFrame(flic, viewAngle, frameIndex);
    if (next.sprite == nullptr) return;  // a view without frames
    picture = next.sprite;
    startShown_ = false;
    setCurrentPeriod(next.delay);
}

bool BehaviourState::atLastFrame() const { return flic == nullptr || frameIndex + 1 == flic->framesPerDirection; }

void BehaviourState::endAnimation() {
    if (flic != nullptr) stopAnimation = 1;
}

void BehaviourState::playSound() {
    if (sound == nullptr) return;
    if (soundMode & SoundRestarted) sound->stop();
    if (soundMode & SoundLooped)
        sound->playLooped();
    else
        sound->playOnce();
}

void BehaviourState::stopSound() {
    if (sound != nullptr) sound->stop();
}
