// The shape a mode is shown at and the window that holds it.

#include "platform/WindowFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFitTest, ThreeHundredAndTwentyByTwoHundredIsShownAtFourToThree) {
    EXPECT_EQ(ShownSize(320, 200), (PictureSize{320, 240}));
    for (const PictureSize mode : {PictureSize{320, 240}, {640, 400}, {640, 480}, {800, 600}, {1024, 768}})
        EXPECT_EQ(ShownSize(mode.width, mode.height), mode) << mode.width;
}

TEST(WindowFitTest, TheLargestWholeMultipleThatFits) {
    struct Case {
        PictureSize shown, usable, window;
    };
    const Case cases[] = {
        {{320, 240}, {1920, 1080}, {1280, 960}},  // 4 times: height decides
        {{320, 240}, {1024, 768}, {960, 720}},    // 3.2 times: 3
        {{640, 480}, {1024, 720}, {640, 480}},
        {{640, 480}, {2560, 1440}, {1920, 1440}},
        {{1024, 768}, {800, 600}, {1024, 768}},   // never below one
        {{320, 240}, {0, 0}, {320, 240}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowSizeFor(c.shown, c.usable), c.window) << c.usable.width << "x" << c.usable.height;
}

}  // namespace
