/*
 * A fixed table maps keys, or the digit range, to a short use text. Lookups scan it in order and
 * the first entry whose range holds the key wins.
 */
#include "shell/FixedKeys.h"

#include "platform/KeyNames.h"

namespace {

constexpr FixedKey Table[] = {
    {'0', '9', "weapons"},
    {TitleKey, TitleKey, "back to the title"},
    {FrameRateKey, FrameRateKey, "frame rate"},
    {StatusDisplayKey, StatusDisplayKey, "status display"},
    {RunLockKey, RunLockKey, "run lock"},
    {vk::Add, vk::Add, "view size"},
    {vk::Subtract, vk::Subtract, "view size"},
    {vk::Equals, vk::Equals, "view size"},
    {vk::Minus, vk::Minus, "view size"},
    {BrightnessKey, BrightnessKey, "brightness"},
    {ScreenshotKey, ScreenshotKey, "screenshot"},
    {QuitKey, QuitKey, "quit"},
    {HelpKey, HelpKey, "kept for help"},
    {CheatKey, CheatKey, "cheats"},
};

}  // namespace

std::span<const FixedKey> FixedKeys() { return Table; }

const char* FixedKeyUse(int key) {
    // The view-size entries share one use text, so four keys report the same use.
    for (const FixedKey& fixed : Table)
        if (key >= fixed.first && key <= fixed.last) return fixed.use;
    return nullptr;
}

std::string FixedKeyNote(int key) {
    const char* use = FixedKeyUse(key);
    // The result is built from the key's name and its use, for example "D is a fixed key (frame
    // rate)".
    return use != nullptr ? NameOfKey(key) + " is a fixed key (" + use + ")" : std::string();
}
