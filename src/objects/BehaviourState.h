#pragma once
// One state of a monster's behaviour (idle, chase, melee, shoot, death):
// its own animation and sound, and the frame advance as a timed action of
// its own. Switching states calls the old state's leave, then the new
// state's enter; the monster's step calls the current state's act.

#include <cstdint>

#include "audio/Sound.h"
#include "objects/ActionList.h"
#include "resources/Flic.h"
#include "resources/Sprite.h"

class Monster;
class StateArchive;

class BehaviourState : public ActionList {
public:
    explicit BehaviourState(Monster& owner);
    // Writes or reads back what play changes of the state.
    virtual void persist(StateArchive& archive);

    virtual void act() = 0;
    virtual void enter() {}
    // Ends the animation at its current frame.
    virtual void leave() { endAnimation(); }

    // The state's animation and sound; its picture becomes frame 0 of the
    // view for `angle`, or none without an animation.
    void setUp(Flic* animation, Sound* stateSound, int16_t angle);

    // Shows frame 0 of the view and lets the frames run, counting from
    // frame `first` - 1.
    void startAnimation(int16_t first);
    // The frames run no more (a spawn ends a death this way).
    void cancelAnimation();
    // The picture to draw: the state's own, but while its first frame
    // shows, that frame from the side the viewer sees. The first frame is
    // taken from the view the state last looked at, and its width is the
    // monster's radius; only the drawing follows the viewer.
    Sprite* drawnPicture() const;
    // Whether the last frame of the view is shown; a state without an
    // animation is always there.
    bool atLastFrame() const;
    // The animation stops at its current frame (sets `stopAnimation`).
    void endAnimation();
    // Once, or looped, or restarted first, as `soundMode` asks.
    void playSound();
    void stopSound();

    Sound* sound = nullptr;  // not owned
    Flic* flic = nullptr;
    Sprite* picture = nullptr;
    int32_t soundMode = 0;   // SoundLooped, SoundRestarted
    int32_t stopAnimation = 0;
    int16_t frameIndex = 0;
    int16_t viewAngle = 0;
    Monster* monster;
    int32_t latch = 0;       // each state's one-shot flag

private:
    friend struct SavedActions;
    bool startShown_ = false;  // the first frame of startAnimation still shows
    void advanceFrame();
};

enum StateSoundMode : int32_t { SoundLooped = 1, SoundRestarted = 2 };
