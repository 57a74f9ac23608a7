#pragma once
// A projectile kind: the template every shot of that kind is cloned from,
// and the clones themselves, which fly through the level in sub-steps,
// hurt what they hit, play a hit animation and free their table entry.

#include <memory>

#include "objects/GameObject.h"

// A flying shot moves every step.
constexpr int32_t FlightPeriod = 41;

class Projectile : public GameObject {
public:
    using GameObject::GameObject;
    void persist(StateArchive& archive) override;

    // Speed, a reserved number, creature-hit sequence, damage (negative:
    // it also hurts its shooter's kind), wall-hit sequence.
    void readParameters(LevelLine& line) override;

    // A new shot built from `templateShot`, to occupy table entry `code`.
    static std::unique_ptr<Projectile> clone(const Projectile& templateShot, char code);
    // Sets the shot off from `from`, fired by `by`; schedules its flight.
    bool launch(const Placement& from, GameObject* by);

    int16_t frameOffsets[2] = {};
    int16_t exploding = 0;
    int16_t reserved = 0;
    int16_t damage = 0;
    GameObject* shooter = nullptr;
    Flic* creatureHitFlic = nullptr;
    Flic* wallHitFlic = nullptr;
    Flic* hitFlic = nullptr;
    int32_t friendlyFire = 0;
    // A shot's kind: the code of the template it was cloned from (0 for a
    // template).
    char templateCode = 0;

private:
    friend struct SavedActions;
    // What became of a shot after one sub-step of its flight.
    enum class Flight { On, Hit, Gone };

    void fly();
    Flight flySubSteps();
    Flight subStep(int32_t length, bool last);
    bool thingStops(const Placement& to);
    GameObject* moverHit(const Placement& to, const GameObject& floor);
    bool canHit(GameObject* mover, const GameObject& floor);
    Flight hit(bool creature);
    void explode();
    void finish();
    // The next frame of `sequence` seen from `angle` becomes the picture;
    // false past its last frame.
    bool takeFrame(const Flic* sequence, int16_t angle);
    // The same, starting the sequence again past its last frame.
    void takeFrameAgain(const Flic* sequence, int16_t angle);
    void takeFlightFrame();
};
