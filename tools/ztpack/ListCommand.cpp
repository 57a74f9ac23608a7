/*
 * Prints one tab-separated line per entry: its index, size, offset and name converted to UTF-8.
 */
#include "Commands.h"
#include "ToolError.h"
#include "Windows1251.h"
#include "resources/ResourceLibrary.h"

int ListCommand(const Words& words, std::ostream& out) {
    if (words.size() != 1) Fail("list takes LIB");
    ResourceLibrary library(words[0]);
    for (int32_t i = 0; i < library.count(); ++i) {
        const ResourceEntry& entry = library.entry(i);
        out << i << '\t' << entry.size << '\t' << entry.offset << '\t' << Windows1251ToUtf8(entry.name) << '\n';
    }
    return 0;
}
