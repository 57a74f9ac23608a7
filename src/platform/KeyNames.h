#pragma once
// The names of keys, as key scripts, the settings file's [Keys] section and
// the setup dialog write them: the names of Keys.h ("Up", "PageDown",
// "MouseLeft", "PadA", ...) and single letters and digits ("W", "5").

#include <string>

// The key a name stands for (letters in either case), 0 for none.
int KeyOfName(const std::string& name);

// The name of a key, "" for a number no key has.
std::string NameOfKey(int key);
