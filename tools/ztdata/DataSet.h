#pragma once
// The entries of the two resource libraries as they are drawn: each
// picture, sequence, palette, light table and sound is written as a source
// file into the work folder with a line in the ztpack manifest of each
// quality, and `build` makes the libraries from the manifests.
//
// Quality 0 keeps every picture as drawn; quality 1 halves the pictures
// that levels use (`Sizing::HalvedForQuality1`), whose level records then
// carry twice the scale.

#include <cstdint>
#include <string>
#include <vector>

#include "Png.h"
#include "resources/StoredResources.h"

enum class Sizing { Same, HalvedForQuality1 };

// How the pixels of a picture are stored. Square wall textures of 64, 128
// or 256 texels are read column by column by the wall fill, so they are
// stored transposed.
enum class Storage { Rows, Columns };

class DataSet {
public:
    explicit DataSet(std::string workFolder);

    void sprite(const std::string& name, const RgbaImage& picture, uint16_t flags, Sizing sizing,
                Storage storage = Storage::Rows);
    // A sequence with one view: its frames in order, each shown `delay` ms.
    void sequence(const std::string& name, const std::vector<RgbaImage>& frames, int delay, Sizing sizing,
                  Storage storage = Storage::Rows);
    // A sequence seen from eight directions, 45 degrees apart: `views[k]`
    // holds the frames of direction k, every direction the same count.
    void views(const std::string& name, const std::vector<std::vector<RgbaImage>>& views, int delay, Sizing sizing);
    void palette(const std::string& name, const Bytes& palette8);
    // The light tables of a palette made before, fading to black.
    void light(const std::string& name, const std::string& paletteName);
    void wave(const std::string& name, const Bytes& wave);

    // Writes both manifests and builds library 0 and library 1 into
    // `outFolder` under the given file names.
    void build(const std::string& outFolder, const std::string& library0, const std::string& library1) const;

    const std::string& manifest(int quality) const { return manifests_[quality]; }

private:
    // Writes the picture of one quality and answers its file name.
    std::string writePicture(const RgbaImage& picture, int quality, Storage storage);
    std::string writeBytes(const Bytes& bytes, const std::string& extension);
    void flic(const std::string& name, const std::vector<RgbaImage>& frames, const std::string& options, Sizing sizing,
              Storage storage);
    void line(const std::string& text0, const std::string& text1);
    std::string nextFile(const std::string& extension);

    std::string folder_;
    int files_ = 0;
    std::string manifests_[2];
};
