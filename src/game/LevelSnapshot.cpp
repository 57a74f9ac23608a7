/*
 * Writes the running level's state into bytes and reads it back, with the same Persist sequence
 * serving both directions. A StateArchive built without data records each field, and one built
 * over data overwrites each field and refuses values the running level cannot hold. The sequence
 * runs through the object table, the world grids and counters, game flags, pacing, clock and
 * prompt, the level-end record, the status display and the schedule, so reading must meet fields
 * in exactly the order writing put them. Loading needs the same level already running: its objects
 * are matched against those the level file built, and only shots are created anew.
 */
#include "game/LevelSnapshot.h"

#include <algorithm>
#include <cstring>

#include "game/GameFlow.h"
#include "game/SaveGame.h"
#include "game/StatusDisplay.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "objects/SavedSchedule.h"
#include "objects/StateArchive.h"
#include "platform/Platform.h"
#include "render/RenderState.h"
#include "resources/ResourceIds.h"
#include "resources/ResourcesState.h"
#include "shell/Stopwatch.h"
#include "startup/Messages.h"
#include "world/LightTables.h"
#include "world/World.h"

namespace {

// One entry is stored per table slot, and the field's bounds refuse any code above EntryShot when
// reading.
enum TableEntry : uint8_t { EntryEmpty = 0, EntryLevelObject = 1, EntryShot = 2 };

// Message numbers a prompt's text may come from.
constexpr int32_t LastMessage = 255;
// The negative codes mean no text or game.summary, and 0 to LastMessage name a message number.
enum PromptSource : int16_t { PromptFromNothing = -2, PromptFromSummary = -1 };

bool IsShot(const GameObject* object) {
    // A projectile with templateCode 0 is a kind the level defines; a nonzero templateCode marks a
    // shot cloned in play.
    return object != nullptr && object->kind == KindProjectile && static_cast<const Projectile*>(object)->templateCode != 0;
}

// A shot in flight is cloned again from its kind before its state is read.
void ReadShot(StateArchive& a, int32_t code) {
    World& world = a.world();
    uint8_t kindCode = 0;
    a.field(kindCode);
    const GameObject* kind = world.ObjectTable[kindCode];
    // A shot is only cloned into an empty slot, from a projectile kind that is not itself a shot.
    if (world.ObjectTable[code] != nullptr || kind == nullptr || kind->kind != KindProjectile || IsShot(kind))
        a.refuse("a shot of no kind");
    const auto& shotKind = static_cast<const Projectile&>(*kind);
    // The clone takes the slot's code as its own, and the slot is filled here so that the second
    // loop in PersistTable persists the clone's state.
    SetObjectSlot(world, code, Projectile::clone(shotKind, static_cast<char>(code)).release());
}

// Which entries of the table hold the level's own objects (as the level
// file built them) and which hold shots.
void PersistTable(StateArchive& a) {
    World& world = a.world();
    for (int32_t code = 0; code < ObjectTableSize; ++code) {
        GameObject* object = world.ObjectTable[code];
        uint8_t entry = object == nullptr ? EntryEmpty : IsShot(object) ? EntryShot : EntryLevelObject;
        a.field(entry, uint8_t{EntryEmpty}, uint8_t{EntryShot});
        // When writing, a shot stores only its kind code; when reading, ReadShot consumes that
        // code and builds the clone.
        if (entry == EntryShot && a.reading()) {
            ReadShot(a, code);
        } else if (entry == EntryShot) {
            auto kindCode = static_cast<uint8_t>(static_cast<Projectile*>(object)->templateCode);
            a.field(kindCode);
        } else if (entry == EntryLevelObject) {
            // The kind the running level has in this slot is written, or compared with the stored
            // one when reading; -1 marks an absent object.
            int16_t kind = object != nullptr ? object->kind : int16_t{-1};
            a.field(kind);
            if (object == nullptr || object->kind != kind) a.refuse("an object the level does not have");
        } else if (object != nullptr) {
            a.refuse("a level without one of its objects");
        }
    }
    // This second pass runs only after every slot is settled, so each object, fresh shots
    // included, reads or writes its own state in table order.
    for (GameObject* object : world.ObjectTable)
        if (object != nullptr) object->persist(a);
}

// A grid cell read back holds what the level put there, nothing, or an
// object of one of the kinds play may leave there.
void PersistGrid(StateArchive& a, uint8_t* grid, bool (*mayHold)(const GameObject*)) {
    const World& world = a.world();
    for (int32_t cell = 0; cell < world.cellCount; ++cell) {
        // The cell as it stands before the field call. When reading, a changed cell is accepted
        // only if it is blank or holds an object that mayHold allows.
        const uint8_t built = grid[cell];
        a.field(grid[cell]);
        if (a.reading() && grid[cell] != built && grid[cell] != BlankCode && !mayHold(world.objectIn(grid, cell)))
            a.refuse("a map cell holding what cannot be there");
    }
}

bool IsActor(const GameObject* o) { return o != nullptr && (o->kind == KindPlayer || o->kind == KindMonster); }
bool IsLeftBehind(const GameObject* o) {
    return o != nullptr && (o->kind == KindItem || o->kind == KindWeapon || o->kind == KindDecoration);
}

void PersistWorld(StateArchive& a) {
    World& world = a.world();
    int16_t cells = world.cellCount;
    a.field(cells);
    // The size is checked before the grids are persisted, so the grid loops stay within the
    // running map's cellCount.
    if (cells != world.cellCount) a.refuse("a map of another size");
    PersistGrid(a, world.MovingMap, IsActor);
    PersistGrid(a, world.ThingMap, IsLeftBehind);
    for (int32_t cell = 0; cell < world.cellCount; ++cell) a.field(world.SeenCells[cell]);
    a.field(world.mapItemFlag);
    // The reads are bounded: activeClones to 0..ObjectTableSize below, and LightStep to at least
    // 1.
    a.field(world.activeClones, int16_t{0}, int16_t{ObjectTableSize});
    a.field(objects.exitReached);
    a.field(objects.killCount);
    a.field(objects.pitchSpread);
    a.field(objects.headingSpread);
    a.field(worldState.monsterTotal);
    a.field(worldState.treasureTotal);
    a.field(light.LightEdge);
    a.field(light.LightStep, 1, INT32_MAX);
}

// The level clock: running or not, and the time it shows.
void PersistClock(StateArchive& a, TStopwatch& clock) {
    bool running = clock.running != 0;
    uint32_t elapsed = clock.elapsed();
    a.field(running);
    a.field(elapsed);
    if (!a.reading()) return;
    // The start is pushed back by the saved time, for example 5000 ms, so a running clock goes on
    // from there. A stopped clock is stopped again and given that time directly.
    clock.stop();
    clock.reset();
    clock.start();
    clock.startMs -= elapsed;
    if (running) return;
    clock.stop();
    clock.elapsedMs = elapsed;
}

// How far into its tick the step clock is, and how many steps are behind
// it: keys pressed after a load meet the same steps as after the save.
void PersistPacing(StateArchive& a) {
    // The milliseconds since the last tick began. On reading, lastTick is set back by the whole
    // ticks this holds, and the remainder goes to SetTimeIntoTick.
    uint32_t intoTick = TickTimeMs() - game.lastTick * TickMs;
    a.field(intoTick);
    a.field(game.skipCounter, 0u, 2u);
    if (!a.reading()) return;
    SetTimeIntoTick(intoTick);
    game.lastTick = TickClock() - intoTick / TickMs;
}

void PersistPrompt(StateArchive& a) {
    // The prompt text is stored by its source rather than as a pointer. The source is found by
    // comparing pointers with game.summary, then with each MessageText up to LastMessage.
    int16_t source = PromptFromNothing;
    if (status.promptText == game.summary) source = PromptFromSummary;
    for (int32_t n = 0; n <= LastMessage && source == PromptFromNothing && status.promptText != nullptr; ++n)
        if (status.promptText == MessageText(n)) source = static_cast<int16_t>(n);
    a.field(status.promptState);
    const int32_t state = status.promptState;
    // This runs after the field call, so reading checks the stored state and writing checks the
    // current one.
    if (state != PromptNone && state != PromptWaiting && state != PromptAnswered) a.refuse("a prompt in no state");
    a.field(source, int16_t{PromptFromNothing}, int16_t{LastMessage});
    a.text(game.summary, sizeof game.summary);
    if (!a.reading()) return;
    status.promptDrawn = 0;
    // The pointer is rebuilt from the source; the summary text it may point to was read just
    // above.
    status.promptText = source == PromptFromNothing ? nullptr : source == PromptFromSummary ? game.summary : MessageText(source);
    // A waiting prompt needs text to show.
    if (status.promptState == PromptWaiting && status.promptText == nullptr) a.refuse("a prompt without its text");
}

void PersistGame(StateArchive& a) {
    a.field(game.gameState, 1, GameStatePlay);
    a.field(game.attempts);
    a.field(game.lastLevel);
    a.field(game.levelFinished);
    a.field(game.exitRequested);
    a.field(game.centringSpeed);
    a.field(game.runMessage);
    a.field(game.levelTime);
    a.field(game.levelSteps);
    a.field(game.mapMode, 0, 1);
    a.field(game.map.toggled);
    a.field(game.map.keyWasHeld);
    a.field(a.world().mapViewFlag, int16_t{0}, int16_t{1});
    PersistPacing(a);
    PersistClock(a, game.levelClock);
    PersistPrompt(a);
    ViewLook& look = render.look;
    a.field(look.pitch, static_cast<int16_t>(-PitchLimit), PitchLimit);
    a.field(look.horizonShift);
    // This clamps to the running view's limit in both directions; for example, a limit of 40 turns
    // a stored 55 into 40.
    look.horizonShift = static_cast<int16_t>(std::clamp<int32_t>(look.horizonShift, -look.horizonLimit, look.horizonLimit));
}

// The level-end record as the game holds it: what a level end writes of it
// and what it leaves as it was.
void PersistSaveRecord(StateArchive& a) {
    uint8_t bytes[SaveRecordSize];
    // The record is encoded even when reading; in that case each byte is then overwritten by the
    // field call before being decoded back.
    EncodeSaveRecord(saveRecord, bytes);
    for (uint8_t& byte : bytes) a.field(byte);
    if (a.reading()) DecodeSaveRecord(bytes, saveRecord);
}

void PersistStatus(StateArchive& a) {
    TStatusDisplay* shown = game.statusDisplay.get();
    bool present = shown != nullptr;
    a.field(present);
    // When reading, the archive and the running level must agree on whether a status display
    // exists.
    if (present != (shown != nullptr)) a.refuse("a status display the level does not have");
    if (shown == nullptr) return;
    TStatusDisplay& s = *shown;
    for (int16_t* value : {&s.health, &s.maximumHealth, &s.ammunition, &s.maximumReserve, &s.keys, &s.treasure,
                           &s.weaponSlot})
        a.field(*value);
    a.text(s.messageText, sizeof s.messageText);
    a.field(s.redrawFlags);
    a.field(s.messageTimer);
    a.field(s.hurtFlag);
    if (!a.reading()) return;
    // After a load every status part is flagged for redrawing, and the message is redrawn only
    // while its timer is not negative.
    s.redrawFlags |= RedrawChanged | RedrawHealth | RedrawAmmunition | RedrawKeys | RedrawTreasure | RedrawWeaponSlot;
    if (s.messageTimer >= 0) s.redrawMessage();
}

void Persist(StateArchive& a) {
    PersistTable(a);
    PersistWorld(a);
    PersistGame(a);
    PersistSaveRecord(a);
    PersistStatus(a);
    // The schedule comes last, and reading relies on this same order.
    PersistSchedule(a);
}

World& RunningWorld() {
    // Both a world and a loaded resource library are needed; otherwise SnapshotRefused is thrown
    // before any archive is made.
    if (game.world == nullptr || resources.resourceLibrary == nullptr) throw SnapshotRefused("no level is played");
    return *game.world;
}

}  // namespace

std::vector<uint8_t> SaveLevelState() {
    World& world = RunningWorld();
    const ResourceIds ids(*resources.resourceLibrary);
    StateArchive archive(world, ids);
    Persist(archive);
    return archive.written();
}

void LoadLevelState(const uint8_t* data, size_t size) {
    World& world = RunningWorld();
    const ResourceIds ids(*resources.resourceLibrary);
    StateArchive archive(world, ids, data, size);
    Persist(archive);
    // Every byte must be consumed, so trailing data after a complete state is refused.
    if (!archive.finished()) archive.refuse("bytes past the level's state");
    // As at level start, the camera is moved to the player's placement once loading is done.
    if (objects.player != nullptr) game.camera = objects.player->placement;
}
