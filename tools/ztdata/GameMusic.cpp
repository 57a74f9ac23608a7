#include "GameMusic.h"

#include <cstdio>
#include <filesystem>

#include "FileBytes.h"
#include "MusicTrackTable.h"
#include "MusicTracks.h"
#include "OggVorbisWriter.h"

namespace {

struct Piece {
    const char* title;
    Signal (*play)();
};

const Piece Pieces[] = {{"Grimveil", MenuTheme},          {"The Undercroft", UndercroftMusic},
                        {"The Crypt", CryptMusic},        {"The Flooded Halls", FloodedHallsMusic},
                        {"The Chapel", ChapelMusic},      {"The Sanctum", SanctumMusic}};
constexpr int TrackCount = static_cast<int>(std::size(Pieces));

// Low enough to keep the six files small, high enough for soft pads.
constexpr float Quality = 0.2f;
// Each track's Ogg stream serial number: fixed, so that the bytes are too.
constexpr int FirstSerial = 0x47560001;

std::string TrackPath(const std::string& folder, int track) {
    char name[16];
    std::snprintf(name, sizeof name, "track%02d.ogg", track);
    return folder + "/" + name;
}

}  // namespace

void WriteMusic(const std::string& gameFolder) {
    const std::string folder = gameFolder + "/music";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < TrackCount; ++i) {
        const Piece& piece = Pieces[i];
        WriteFileBytes(TrackPath(folder, i + 1), OggVorbisBytes(piece.play(), {Quality, FirstSerial + i, piece.title}));
    }
    const std::string table = TrackTableText(MusicTrackTable(TrackCount));
    WriteFileBytes(gameFolder + "/cd.dat", Bytes(table.begin(), table.end()));
}
