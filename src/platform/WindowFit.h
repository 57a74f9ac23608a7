#pragma once
// The shape and the window size of the picture on the screen: a video mode
// is shown at its own shape, but for 320 x 200, which is shown at 4:3 (its
// rows taller than wide), as the screens it was made for showed it; a
// window is the largest whole multiple of that which fits the desktop.

struct PictureSize {
    int width;
    int height;
    bool operator==(const PictureSize&) const = default;
};

// The size a mode is shown at, at one screen pixel a mode pixel across.
PictureSize ShownSize(int width, int height);

// The largest whole multiple (at least 1) of `shown` within `usable`.
PictureSize WindowSizeFor(PictureSize shown, PictureSize usable);
