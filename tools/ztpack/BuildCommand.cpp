/*
 * Turns a manifest into one library file: each manifest line is built, in order, into an item, and
 * then all the items are written out together.
 */
#include <filesystem>

#include "Commands.h"
#include "EntryBuilders.h"
#include "FileBytes.h"
#include "Manifest.h"
#include "ToolError.h"

namespace {

LibraryItem BuildItem(const ManifestLine& line, const std::string& manifest, const std::vector<LibraryItem>& built) {
    const std::string folder = std::filesystem::path(manifest).parent_path().string();
    try {
        // Paths in the manifest are read relative to the manifest's own folder.
        return LibraryItem{LibraryName(line.name), BuildEntry(line, folder.empty() ? "" : folder + "/", built)};
    } catch (const ToolError& error) {
        // A build error is reported again, tied to the manifest's name and line number.
        Fail(LineText(manifest, line.number, error.text));
    }
}

}  // namespace

int BuildCommand(const Words& words, std::ostream& out) {
    if (words.size() != 2) Fail("build takes MANIFEST OUT");
    std::vector<LibraryItem> items;
    // The growing `items` is passed along, so a line may draw on entries built from earlier lines.
    for (const ManifestLine& line : ReadManifest(words[0])) items.push_back(BuildItem(line, words[0], items));
    WriteFileBytes(words[1], LibraryFileBytes(items));
    out << items.size() << " entries written to " << words[1] << "\n";
    return 0;
}
