/*
 * Checks every entry of a library. Each entry's kind is recognised from its bytes, and the entry
 * is then read or inspected as that kind. One tab-separated row is printed per entry, giving its
 * index, kind, name and "ok" or the problem, and the command fails at the end if any entry was
 * bad.
 */
#include "Commands.h"
#include "EntryKind.h"
#include "LibraryEntries.h"
#include "LightResource.h"
#include "ToolError.h"
#include "WaveFormat.h"
#include "Windows1251.h"
#include "startup/Messages.h"

namespace {

// What is wrong with an entry of the given kind, or an empty string.
std::string EntryProblem(ResourceLibrary& library, int32_t index, EntryKind kind, const Bytes& bytes) {
    try {
        switch (kind) {
            // Sprites and sequences are checked by reading them in full; the reader's GameError
            // becomes the problem text.
            case EntryKind::Sprite: ReadEntrySprite(library, index); break;
            case EntryKind::Sequence: ReadEntryFlic(library, index); break;
            case EntryKind::Wave: return WaveProblem(bytes);
            case EntryKind::Light:
                // A light entry's first 256 bytes must be 0, 1, …, 255 in order.
                for (int i = 0; i < 256; ++i)
                    if (bytes[static_cast<size_t>(i)] != i) return "the first shade row is not the palette itself";
                break;
            case EntryKind::Palette:
            // Palettes and raw entries are accepted without a check.
            case EntryKind::Raw: break;
        }
    } catch (const GameError& error) {
        std::string text = error.text;
        // Leading newlines of the error text are dropped so that it fits on the entry's row.
        return text.substr(text.find_first_not_of('\n'));
    }
    return {};
}

}  // namespace

int CheckCommand(const Words& words, std::ostream& out) {
    if (words.size() != 1) Fail("check takes LIB");
    ResourceLibrary library(words[0]);
    int failures = 0;
    for (int32_t i = 0; i < library.count(); ++i) {
        const Bytes bytes = EntryBytes(library, i);
        const EntryKind kind = RecogniseEntry(bytes);
        const std::string problem = EntryProblem(library, i, kind, bytes);
        // Names are stored in Windows-1251 and are converted for the printed list.
        out << i << '\t' << KindName(kind) << '\t' << Windows1251ToUtf8(library.entry(i).name) << '\t'
            << (problem.empty() ? "ok" : "BAD: " + problem) << '\n';
        failures += problem.empty() ? 0 : 1;
    }
    // The failure comes only after every entry has been listed, so one run reports all the bad
    // ones.
    if (failures > 0) Fail(std::to_string(failures) + " of " + std::to_string(library.count()) + " entries are bad");
    return 0;
}
