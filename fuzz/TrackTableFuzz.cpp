// "cd.dat" of any content.

#include <sstream>
#include <string>

#include "audio/CdTrackTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    // The table starts at its defaults before the fuzzed text is read into it, and the result is
    // discarded.
    CdTrackTable table = DefaultTrackTable();
    ReadTrackTable(in, table);
    return 0;
}
