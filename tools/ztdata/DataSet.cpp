/*
 * Each public entry writes its source files under names from nextFile, whose single counter is
 * shared by every kind of entry so no two files clash. It then appends one line to each manifest
 * through line, quality 0 first. Pictures pass through writePicture, which picks the extension by
 * quality and transposes column-stored pictures, and flic is the common path for sequence and
 * views. build writes the manifests as they stand when it is called, so it must come after every
 * entry.
 */
#include "DataSet.h"

#include <filesystem>
#include <sstream>

#include "Commands.h"
#include "FileBytes.h"
#include "Painter.h"
#include "ToolError.h"

namespace {

// Each word is given a leading space so the result can follow the entry's name directly:
// {"0001.png", "0002.png"} gives " 0001.png 0002.png", and no words give an empty string.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += " " + word;
    return text;
}

}  // namespace

DataSet::DataSet(std::string workFolder) : folder_(std::move(workFolder)) {
    // The folder tree is made before any file is written into it; both manifests start from the
    // same header line.
    std::filesystem::create_directories(folder_);
    for (std::string& manifest : manifests_) manifest = "# Made by ztdata: the default game data.\n";
}

std::string DataSet::nextFile(const std::string& extension) {
    char name[32];
    // The counter is used and then advanced, so the first file is 0000.png; %04d pads to four
    // digits and snprintf truncates a name longer than the buffer.
    std::snprintf(name, sizeof name, "%04d.%s", files_++, extension.c_str());
    return name;
}

std::string DataSet::writePicture(const RgbaImage& picture, int quality, Storage storage) {
    // Quality 1 pictures get the extension q1.png, for example 0003.q1.png.
    const std::string file = nextFile(quality == 0 ? "png" : "q1.png");
    const RgbaImage stored = storage == Storage::Columns ? Transposed(picture) : picture;
    // A non-empty message from WritePng is passed to Fail, prefixed with the file name.
    if (std::string problem = WritePng(folder_ + "/" + file, stored); !problem.empty()) Fail(file + ": " + problem);
    return file;
}

std::string DataSet::writeBytes(const Bytes& bytes, const std::string& extension) {
    const std::string file = nextFile(extension);
    WriteFileBytes(folder_ + "/" + file, bytes);
    return file;
}

void DataSet::line(const std::string& text0, const std::string& text1) {
    manifests_[0] += text0 + "\n";
    manifests_[1] += text1 + "\n";
}

void DataSet::sprite(const std::string& name, const RgbaImage& picture, uint16_t flags, Sizing sizing, Storage storage) {
    const std::string file0 = writePicture(picture, 0, storage);
    // With Sizing::Same both manifest lines name the one file, so the counter advances only once;
    // otherwise a halved copy takes the next number.
    const std::string file1 = sizing == Sizing::Same ? file0 : writePicture(Halved(picture), 1, storage);
    const std::string options = " flags=" + std::to_string(flags);
    line("sprite " + name + " " + file0 + options, "sprite " + name + " " + file1 + options);
}

void DataSet::flic(const std::string& name, const std::vector<RgbaImage>& frames, const std::string& options,
                   Sizing sizing, Storage storage) {
    std::vector<std::string> files0, files1;
    for (const RgbaImage& frame : frames) {
        files0.push_back(writePicture(frame, 0, storage));
        // Halved frames interleave with the drawn ones, so two frames give 0000.png, 0001.q1.png,
        // 0002.png, 0003.q1.png.
        files1.push_back(sizing == Sizing::Same ? files0.back() : writePicture(Halved(frame), 1, storage));
    }
    line("flic " + name + Joined(files0) + options, "flic " + name + Joined(files1) + options);
}

void DataSet::sequence(const std::string& name, const std::vector<RgbaImage>& frames, int delay, Sizing sizing,
                       Storage storage) {
    // frames= counts every frame, since a single view at angle 0 holds them all.
    flic(name, frames, " angle=0 frames=" + std::to_string(frames.size()) + " delay=" + std::to_string(delay), sizing,
         storage);
}

void DataSet::views(const std::string& name, const std::vector<std::vector<RgbaImage>>& views, int delay,
                    Sizing sizing) {
    // The count check comes first so that views[0] below exists.
    if (views.size() != 8) Fail(name + ": a sequence of eight views needs eight views");
    std::vector<RgbaImage> frames;
    for (const std::vector<RgbaImage>& view : views) {
        if (view.size() != views[0].size()) Fail(name + ": every view needs the same number of frames");
        // Frames are laid out by direction: every frame of view 0, then every frame of view 1, and
        // so on; frames= gives the count per view.
        frames.insert(frames.end(), view.begin(), view.end());
    }
    flic(name, frames, " angle=45 frames=" + std::to_string(views[0].size()) + " delay=" + std::to_string(delay), sizing,
         Storage::Rows);
}

void DataSet::palette(const std::string& name, const Bytes& palette8) {
    // A palette is written once, and both qualities carry the same line.
    const std::string text = "palette " + name + " " + writeBytes(palette8, "pal");
    line(text, text);
}

void DataSet::light(const std::string& name, const std::string& paletteName) {
    // The fog colour is fixed at black and the strength at 100.
    const std::string text = "light " + name + " palette=" + paletteName + " fog=0,0,0 strength=100";
    line(text, text);
}

void DataSet::wave(const std::string& name, const Bytes& wave) {
    const std::string text = "wave " + name + " " + writeBytes(wave, "wav");
    line(text, text);
}

void DataSet::build(const std::string& outFolder, const std::string& library0, const std::string& library1) const {
    std::filesystem::create_directories(outFolder);
    const std::string libraries[2] = {library0, library1};
    for (int quality = 0; quality < 2; ++quality) {
        // The manifests are written into the work folder as quality0.manifest and
        // quality1.manifest; whatever BuildCommand writes to the report stream is discarded.
        const std::string manifest = folder_ + "/quality" + std::to_string(quality) + ".manifest";
        WriteFileBytes(manifest, Bytes(manifests_[quality].begin(), manifests_[quality].end()));
        std::ostringstream report;
        BuildCommand({manifest, outFolder + "/" + libraries[quality]}, report);
    }
}
