#pragma once
// Text from the DejaVu fonts through FreeType, as coverage maps that the
// pictures colour themselves.

#include <memory>
#include <string>
#include <vector>

// Grey coverage of rendered text: 0..255 per pixel, rows top first.
struct Coverage {
    int width = 0;
    int height = 0;
    int baseline = 0;  // row of the baseline
    std::vector<uint8_t> values;
    uint8_t at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

enum class Typeface { Sans, SansBold, Serif, SerifBold, SansCondensedBold };

class TextRenderer {
public:
    // A ToolError when the font cannot be opened.
    TextRenderer(Typeface typeface, int pixelSize);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // One line of UTF-8 text, tightly around its ink but for the baseline.
    Coverage render(const std::string& utf8) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

// The path of a DejaVu font file.
std::string FontFile(Typeface typeface);
