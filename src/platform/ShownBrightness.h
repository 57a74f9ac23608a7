#pragma once
// The brightness a finished frame is shown at (F11): every colour component
// times level / 4, limited to its largest value, so level 4 shows the frame
// as drawn and level 8 twice as bright. The frame the game drew, and reads
// back, stays as it is: only the copy that goes to the screen changes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

constexpr int UnchangedBrightness = 4;

class ShownBrightness {
public:
    // Levels 1 to 8; any other level shows the frame as drawn.
    void set(int level);
    int level() const { return level_; }
    bool changes() const { return level_ != UnchangedBrightness; }
    // `count` pixels of `from` at the brightness into `to` (level 4 too:
    // callers skip the copy when nothing changes).
    void apply(const uint16_t* from, uint16_t* to, size_t count, bool rgb555);

private:
    void makeTable(bool rgb555);

    int level_ = UnchangedBrightness;
    int tableLevel_ = 0;
    bool tableRgb555_ = false;
    std::vector<uint16_t> table_;  // one entry per 16-bit colour
};

}  // namespace platform
