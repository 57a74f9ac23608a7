/*
 * Copies one entry's bytes, unchanged, to the named file and reports how many were written.
 */
#include "Commands.h"
#include "EntryBuilders.h"
#include "FileBytes.h"
#include "LibraryEntries.h"
#include "ToolError.h"

int ExtractCommand(const Words& words, std::ostream& out) {
    if (words.size() != 3) Fail("extract takes LIB NAME OUTFILE");
    ResourceLibrary library(words[0]);
    const int32_t index = library.find(LibraryName(words[1]).c_str());
    // The byte count comes from the entry's directory size.
    Bytes bytes = EntryBytes(library, index);
    WriteFileBytes(words[2], bytes);
    out << bytes.size() << " bytes written to " << words[2] << "\n";
    return 0;
}
