#pragma once
// Shared by the ztpack tests: a folder to work in, pictures written into
// it, and the tool run on words.

#include <sstream>
#include <string>

#include "Commands.h"
#include "Png.h"
#include "resources/ResourcesState.h"
#include "support/TestSupport.h"

namespace zttest {

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

class ZtpackTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        resources.reset();
    }
    void TearDown() override { EXPECT_EQ(resources.liveBlocks, 0); }

    std::string Path(const std::string& name) const { return folder.folder() + name; }

    ToolRun Run(const Words& words) {
        std::ostringstream out, err;
        int code = RunZtpack(words, out, err);
        return ToolRun{code, out.str(), err.str()};
    }

    // A picture of one colour (0xRRGGBBAA) with an optional different pixel
    // at (0, 0).
    void Picture(const std::string& name, int width, int height, uint32_t colour, uint32_t corner) {
        RgbaImage image = BlankImage(width, height, colour);
        for (int c = 0; c < 4; ++c) image.rgba[static_cast<size_t>(c)] = static_cast<uint8_t>(corner >> (24 - 8 * c));
        ASSERT_EQ(WritePng(Path(name), image), "");
    }

    TempDir folder;
};

}  // namespace zttest
