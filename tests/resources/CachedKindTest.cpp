#include <functional>

#include "graphics/PixelFormat.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourceLibrary.h"
#include "ResourcesTestSupport.h"

namespace zttest {
namespace {

using Getter = std::function<void*(const char*)>;

void* AsSprite(const char* name) { return getSprite(name); }
void* AsFlic(const char* name) { return getFlic(name); }
void* AsPalette(const char* name) { return getPalette(name); }
void* AsData(const char* name) { return resources.resourceLibrary->load(name).data; }

class EntryKindTest : public ResourcesTest {};

struct KindClash {
    const char* what;
    const char* name;
    Getter first;
    Getter second;
    const char* detail;  // what the failure says after the entry's name
};

// A level may name one entry as two kinds of resource; the cache hands an
// entry out only as the kind it was loaded as.
TEST_F(EntryKindTest, AnEntryIsHandedOutOnlyAsItsKind) {
    pixelFormat = PixelFormat555;
    const std::vector<StoredFrame> frames = {{5, 0, 0, StoredSpriteBytes(1, 1, 0, {0xFFFF})}};
    const std::vector<LibraryItem> items = {
        {"pic", StoredSpriteBytes(2, 1, 0, {0xFFFF, 0xF800})},
        {"walk", StoredFlicBytes(0, 1, frames)},
        {"pal", Bytes(768, 0xFC)},
    };
    const std::string path = WriteBytes("Zt.dat", LibraryFileBytes(items));
    const KindClash cases[] = {
        {"picture, then sequence", "pic", AsSprite, AsFlic, "loaded as a picture, asked for as a sequence"},
        {"sequence, then picture", "walk", AsFlic, AsSprite, "loaded as a sequence, asked for as a picture"},
        {"picture, then palette", "pic", AsSprite, AsPalette, "loaded as a picture, asked for as data"},
        {"palette, then picture", "pal", AsPalette, AsSprite, "loaded as data, asked for as a picture"},
        {"raw data, then picture", "pic", AsData, AsSprite, "loaded as data, asked for as a picture"},
    };
    for (const KindClash& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceLibrary library(path);
        void* object = c.first(c.name);
        EXPECT_EQ(FailureOf([&] { c.second(c.name); }),
                  "\nRead error! " + library.path() + ", entry \"" + c.name + "\": " + c.detail);
        EXPECT_EQ(c.first(c.name), object);
        EXPECT_EQ(resources.liveBlocks, 2);  // the directory and the one object
    }
}

}  // namespace
}  // namespace zttest
