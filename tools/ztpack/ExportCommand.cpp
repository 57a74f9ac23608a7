/*
 * Writes a PNG of one sprite or sequence entry, or, with --sheet, a contact sheet of the whole
 * library. Then it prints the picture's size and path.
 */
#include <algorithm>

#include "Commands.h"
#include "ContactSheet.h"
#include "EntryBuilders.h"
#include "Pictures.h"
#include "ToolError.h"

namespace {

void Save(const RgbaImage& image, const std::string& path, std::ostream& out) {
    if (std::string problem = WritePng(path, image); !problem.empty()) Fail(path + ": " + problem);
    out << image.width << " x " << image.height << " written to " << path << "\n";
}

}  // namespace

int ExportCommand(const Words& words, std::ostream& out) {
    Words rest = words;
    // --sheet may stand anywhere among the words; it is removed first so the remaining words can
    // be checked by position.
    auto sheet = std::find(rest.begin(), rest.end(), "--sheet");
    if (sheet != rest.end()) {
        rest.erase(sheet);
        if (rest.size() != 2) Fail("export --sheet takes LIB OUT.png");
        ResourceLibrary library(rest[0]);
        Save(ContactSheet(library), rest[1], out);
        return 0;
    }
    if (rest.size() != 3) Fail("export takes LIB NAME OUT.png");
    ResourceLibrary library(rest[0]);
    // The name is converted to Windows-1251 before the lookup so it matches the stored names.
    std::optional<RgbaImage> picture = EntryPicture(library, library.find(LibraryName(rest[1]).c_str()));
    if (!picture) Fail(rest[1] + " is neither a sprite nor a sequence");
    Save(*picture, rest[2], out);
    return 0;
}
