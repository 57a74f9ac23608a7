#pragma once
// The numbered catalogue of every text the game shows or fails with, and
// the one way to report a failure: format, log, throw.

#include <string>

// What a failure throws: the address of the formatted text. The text stays
// valid while the failure travels to the entry point.
struct GameError {
    const char* text;
};

// Catalogue text of a message number; any number outside the catalogue
// gives "Unknown message error".
const char* MessageText(int number);

// Formats like printf into 256 characters (longer texts are cut) and appends
// "\n" + text to the error log; does nothing when the log cannot be opened.
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into the shared failure buffer, logs it and throws it.
[[noreturn]] void RaiseError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into the shared failure buffer and throws it without logging (the
// display's own failures; the entry point logs them).
[[noreturn]] void ThrowText(const char* format, ...) __attribute__((format(printf, 1, 2)));
