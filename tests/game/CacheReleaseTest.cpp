// Releasing the resource cache between screens leaves nothing pointing at
// the freed pictures.

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/GameFlow.h"
#include "graphics/Font.h"
#include "graphics/Text.h"
#include "resources/Sprite.h"

namespace zttest {
namespace {

class CacheRelease : public ScreenTest {};

TEST_F(CacheRelease, TextAfterTheCacheIsReleasedReadsNoFreedFontPicture) {
    OpenScreen(640, 480);
    OpenLibrary();
    Sprite* target = createSprite(64, 16, SpriteKeyed);
    printToSprite(target, 0, 0, "%s", "42");
    ASSERT_NE(Font1.sprite, nullptr);
    ReleaseCache();
    EXPECT_EQ(Font1.sprite, nullptr);
    printToSprite(target, 0, 0, "%s", "42");  // under AddressSanitizer a freed font picture would be read here
    for (int32_t i = 0; i < 64 * 16; ++i) ASSERT_EQ(target->pixels[i], 0) << "nothing drawn without a font picture";
    selectFont(1);
    printToSprite(target, 0, 0, "%s", "42");
    int32_t lit = 0;
    for (int32_t i = 0; i < 64 * 16; ++i) lit += target->pixels[i] != 0;
    EXPECT_GT(lit, 0) << "the next selection loads the picture again";
    freeSprite(target);
}

}  // namespace
}  // namespace zttest
