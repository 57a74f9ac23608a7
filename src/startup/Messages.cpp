/*
 * Holds the game's fixed message texts by number, and the ways a failure is written to the error
 * log and thrown. LogError formats into a local buffer and appends it to the file at
 * config.errorLogPath, which is opened and closed on each call. RaiseError formats into a shared
 * buffer, logs it, then throws a GameError pointing into that buffer. ThrowText throws the same
 * way without logging. Each formatted text is cut at 255 characters.
 */
#include "startup/Messages.h"

#include <cstdarg>
#include <cstdio>

#include "platform/AppendingFile.h"
#include "startup/Config.h"

namespace {

// A message's number is its position here, so moving or removing an entry renumbers every entry
// after it.
constexpr const char* Catalogue[] = {
    "Exception: DirectDrawCreate",                    // 0
    "Exception: SetCooperativeLevel",                 // 1
    "Video mode not supported",                       // 2
    "Exception: CreateSurface",                       // 3
    "Exception: GetAttachedSurface",                  // 4
    "Exception: DDERR_SURFACELOST",                   // 5
    "Exception: DDERR_WASSTILLDRAWING",               // 6
    "Unknown message error",                          // 7 has no text of its own
    "Run Setup for select video mode",                // 8
    "Information",                                    // 9
    "Exception !",                                    // 10
    "Unknown error!",                                 // 11
    "Error !",                                        // 12
    "\nFile not save!",                               // 13
    "\nFile open error %s",                           // 14
    "\nRead error!",                                  // 15
    "\nFile read error",                              // 16
    "\nWrite error!",                                 // 17
    "\nFile write error",                             // 18
    "\nObject %c Code: %d already exist",             // 19
    "\nFile open error\xE0 %s",                       // 20 (Cyrillic a, Windows-1251)
    "\nIt is too much records !",                     // 21
    "\nFile project error %s !",                      // 22
    "\nFile project read eror !",                     // 23
    "Time %ld min\nKills %d/%d$",                     // 24
    "Game over. \ncongratulation!\nYou have rescued the world.",  // 25
    "PAUSE",                                          // 26
    "Attempt 1",                                      // 27
    "Attempt 2",                                      // 28
    "Attempt 3",                                      // 29
    "Attempt 4",                                      // 30
    "Attempt 5",                                      // 31
    "Attempt 6",                                      // 32
    "Attempt 7",                                      // 33
    "Attempt 8",                                      // 34
    "Attempt 9",                                      // 35
    "Attempt 10",                                     // 36
    "Run mode",                                       // 37
    "Walk mode",                                      // 38
    "EXIT?",                                          // 39
    "CPU=%2.1f DRAW=%2.1f VIDEO=%2.1f FPS=%2.1f\n",   // 40
    "\nObject %c not created",                        // 41
    "Door opened",                                    // 42
    "Door closed",                                    // 43
    "Need a yellow key",                              // 44
    "Need a blue key",                                // 45
    "Need a green key",                               // 46
    "Secret door",                                    // 47
    "NEED KEY?",                                      // 48
    "\nObject \"%c\" in TMAP not created",            // 49
    "\nObject \"%c\" in FCMAP not created",           // 50
    "Time",                                           // 51
    "    %ld min",                                    // 52
    "Kills",                                          // 53
    "  W e a p o n",                                  // 54
    "Pole axe  %d/%d",                                // 55
    "Gun   %d/%d",                                    // 56
    "Axe  %d/%d",                                     // 57
    "Machine gun %d/%d",                              // 58
    "Staff   %d/%d",                                  // 59
    "  K e y s",                                      // 60
    "Yellow  key",                                    // 61
    "Blue   key",                                     // 62
    "Green key",                                      // 63
    "Unknown error",                                  // 64
    "\nmallocGame: Alloc memory error %ld\n",         // 65
    "\nfreeGame: Free memory error!\nPointer is nil", // 66
    "    Enter-continue; Esc-cancel",                 // 67
    "Parameters: ",                                   // 68
    "\nError resource %s not found",                  // 69
    "\nError GetResName resource ??? not found",      // 70
    "\nFile %s not open",                             // 71
    "\nProject %s error!",                            // 72
    "\nRead project error!",                          // 73
    "\nPointer is nil !",                             // 74
    "\nSelect project file !",                        // 75
    "\nNot CEL file format",                          // 76
    "run Setup",                                      // 77
    "MAX_TPI",                                        // 78
};

constexpr unsigned CatalogueSize = sizeof Catalogue / sizeof Catalogue[0];
// Fails the build if an entry is added or dropped without updating the count.
static_assert(CatalogueSize == 79);

// Room for 255 characters plus the terminator; vsnprintf cuts anything longer.
constexpr size_t TextSize = 256;

// The shared failure buffer the thrown text points into.
char failureText[TextSize];

void AppendToLog(const char* text) {
    std::FILE* log = platform::OpenAppending(config.errorLogPath);
    // An error log that cannot be opened is skipped without a report, so logging never fails its
    // caller.
    if (log == nullptr) return;
    // The newline goes before the text, so each entry starts on its own line and the last one has
    // no newline after it.
    std::fprintf(log, "\n%s", text);
    std::fclose(log);
}

}  // namespace

const char* MessageText(int number) {
    // A negative number turns into a huge unsigned value and so also falls out of range;
    // out-of-range numbers get the same text as entry 7.
    unsigned index = static_cast<unsigned>(number);
    return index < CatalogueSize ? Catalogue[index] : "Unknown message error";
}

void LogError(const char* format, ...) {
    char text[TextSize];
    va_list args;
    va_start(args, format);
    // A longer result is truncated but still ends with a terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    AppendToLog(text);
}

void RaiseError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The shared buffer outlives this call, so the thrown GameError can point into it; the next
    // RaiseError or ThrowText overwrites it.
    std::vsnprintf(failureText, sizeof failureText, format, args);
    va_end(args);
    // The text is passed as the argument to "%s", so a '%' in the already formatted text is not
    // read as a pattern again.
    LogError("%s", failureText);
    throw GameError{failureText};
}

// Works like RaiseError but writes no log entry.
void ThrowText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(failureText, sizeof failureText, format, args);
    va_end(args);
    throw GameError{failureText};
}
