/*
 * Builds the text that play prints from the game's global state in game, objects, status, render,
 * worldState and shell. TraceLine formats one step's numbers and quoted on-screen texts. EndLine
 * joins SceneName with GameStateHash, which folds the player, the kill count and every
 * object-table slot into a 64-bit value, byte by byte.
 */
#include "main/headless/PlayTrace.h"

#include <cinttypes>
#include <cstdio>

#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/MenuScene.h"
#include "game/StatusDisplay.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "render/RenderState.h"
#include "shell/ShellState.h"
#include "world/World.h"

namespace {

// One byte of the game's Windows-1251 texts in UTF-8 (Cyrillic letters;
// other high bytes become "?").
void AppendUtf8(std::string& out, uint8_t byte) {
    uint32_t code = byte;
    // Example: 0xC0 becomes U+0410, written as the bytes D0 90; 0xA8 and 0xB8 are the two letters
    // outside that block. Every code reached is below 0x800, so two UTF-8 bytes always suffice.
    if (byte >= 0xC0) code = 0x410 + (byte - 0xC0u);
    else if (byte == 0xA8) code = 0x401;
    else if (byte == 0xB8) code = 0x451;
    else if (byte >= 0x80) code = '?';
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

// On one line and quoted: quotes and backslashes escaped, a line break as
// "\n"; the text ends at NUL or "$" as the game shows it.
std::string Quoted(const char* text) {
    std::string out = "\"";
    // A null pointer yields just the two quotes, and nothing after the first '$' is shown.
    for (const char* c = text; c != nullptr && *c != '\0' && *c != '$'; ++c) {
        if (*c == '\n') {
            out += "\\n";
            continue;
        }
        // The backslash goes in first, then the character itself through AppendUtf8, which passes
        // ASCII through unchanged.
        if (*c == '"' || *c == '\\') out += '\\';
        AppendUtf8(out, static_cast<uint8_t>(*c));
    }
    return out + "\"";
}

// Monsters standing in the moving map (alive and in play).
int MonstersInPlay(const World& world) {
    int count = 0;
    for (int32_t cell = 0; cell < world.cellCount; ++cell) {
        const GameObject* mover = world.objectIn(world.MovingMap, cell);
        count += mover != nullptr && mover->kind == KindMonster;
    }
    return count;
}

const char* PromptText() { return status.promptState == PromptWaiting ? status.promptText : ""; }

const char* MessageShown() {
    const TStatusDisplay* display = status.current;
    // The message text counts only while its timer is at least -1; otherwise, or with no current
    // display, the text is empty.
    return display != nullptr && display->messageTimer >= -1 ? display->messageText : "";
}

struct Hasher {
    uint64_t value = 1469598103934665603ull;
    // The field's eight bytes go in lowest first: each is XORed into value, which is then
    // multiplied by the constant. The same fields in another order therefore give a different
    // hash.
    void add(int64_t field) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<uint8_t>(field >> (8 * i));
            value *= 1099511628211ull;
        }
    }
    void add(const Placement& p) {
        for (int64_t field : {int64_t{p.x}, int64_t{p.y}, int64_t{p.z}, int64_t{p.heading}, int64_t{p.pitch}}) add(field);
    }
};

void HashPlayer(Hasher& h, const Player& player) {
    h.add(player.placement);
    h.add(player.stats[StatHealth]);
    h.add(player.stats[StatKeys]);
    for (int slot = 0; slot < WeaponSlots; ++slot) h.add(player.ammo[slot]);
}

}  // namespace

std::string TraceLine() {
    const Player* p = objects.player;
    // Before a player and a world both exist the line is empty, so nothing is traced yet.
    if (p == nullptr || game.world == nullptr) return {};
    const int16_t slot = p->currentSlot;
    // A slot outside 0..WeaponSlots-1, such as -1, reports ammo=0 and does not index the array.
    const int ammo = slot >= 0 && slot < WeaponSlots ? p->ammo[slot] : 0;
    char numbers[512];
    std::snprintf(numbers, sizeof numbers,
                  "step=%u level=%d x=%d y=%d z=%d heading=%d pitch=%d health=%d lives=%d slot=%d ammo=%d keys=%d "
                  "kills=%d monsters=%d state=%d",
                  game.levelSteps, game.levelNumber, p->placement.x, p->placement.y, p->placement.z,
                  p->placement.heading, render.look.pitch, p->stats[StatHealth], p->lives, slot, ammo,
                  p->stats[StatKeys], objects.killCount, worldState.monsterTotal, game.gameState);
    const World& world = *game.world;
    return std::string(numbers) + " prompt=" + Quoted(PromptText()) + " message=" + Quoted(MessageShown()) +
           " clones=" + std::to_string(world.activeClones) + " horizon=" + std::to_string(render.look.horizonShift) +
           " inplay=" + std::to_string(MonstersInPlay(world));
}

uint64_t GameStateHash() {
    Hasher h;
    if (objects.player != nullptr) HashPlayer(h, *objects.player);
    h.add(objects.killCount);
    // Without a world, the hash covers only the player and the kill count.
    if (game.world == nullptr) return h.value;
    for (const GameObject* object : game.world->ObjectTable) {
        // An empty slot still adds -1, so positions in the table count: the same object in another
        // slot changes the hash.
        if (object == nullptr) {
            h.add(-1);
            continue;
        }
        h.add(object->kind);
        h.add(object->placement);
        h.add(object->flags);
        h.add(object->frameIndex);
    }
    return h.value;
}

const char* SceneName() {
    TScene* scene = shell.currentScene;
    if (scene == nullptr) return "none";
    // The menu scene answers title or menu by its mode; any scene type not tested here is reported
    // as game.
    if (auto* menuScene = dynamic_cast<TMenuScene*>(scene)) return menuScene->mode == MenuTitle ? "title" : "menu";
    if (dynamic_cast<THelpScene*>(scene) != nullptr) return "help";
    if (dynamic_cast<TLoadScene*>(scene) != nullptr) return "load";
    if (dynamic_cast<TTestScene*>(scene) != nullptr) return "test";
    return "game";
}

std::string EndLine() {
    char line[160];
    // The hash is printed as exactly 16 lowercase hex digits, zero-padded.
    std::snprintf(line, sizeof line, "end scene=%s level=%d steps=%u hash=%016" PRIx64, SceneName(), game.levelNumber,
                  game.totalSteps, GameStateHash());
    return line;
}
