// A resource library of any content: its directory, then every entry asked
// for as a picture, a sequence, a palette, raw data and light tables, each
// in a library of its own so that no kind meets another in the cache.

#include "FuzzSupport.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourceLibrary.h"
#include "world/LightTables.h"

namespace {

LightTables lightTables;

void LoadLight(ResourceLibrary& library, const char* name) {
    const LoadedEntry entry = library.load(name);
    LoadLightTables(lightTables, static_cast<const uint8_t*>(entry.data), entry.size, name);
}

template <typename Ask>
void AskEveryEntry(const std::string& path, Ask ask) {
    zfuzz::Quietly([&] {
        ResourceLibrary library(path);
        for (int32_t i = 0; i < library.count(); ++i) {
            try {
                ask(library, library.entry(i).name);
            } catch (const GameError&) {
            }
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = zfuzz::WriteScratch("Fuzz.dat", data, size);
    AskEveryEntry(path, [](ResourceLibrary&, const char* name) { getSprite(name); });
    AskEveryEntry(path, [](ResourceLibrary&, const char* name) { getFlic(name); });
    AskEveryEntry(path, [](ResourceLibrary&, const char* name) { getPalette(name); });
    AskEveryEntry(path, [](ResourceLibrary& library, const char* name) { library.load(name); });
    AskEveryEntry(path, LoadLight);
    return 0;
}
