/*
 * Reads a level file into a LevelDescription in one pass. readText loads the whole file, run
 * splits it into lines, and processLine hands each line to the handler of the current section,
 * which a bracketed header sets. Game Ini keys fill numbers and globals, Palette and Light load
 * named resource entries, and the object section builds objects from records using the Sprite,
 * Flic and Sound state held in the global levelReader, which carries over from one record to the
 * next. After the last line, a built-in record for the blank cell is added and the map geometry is
 * checked.
 */
#include "world/LevelReader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

#include "audio/Sound.h"
#include "objects/CreateObject.h"
#include "objects/GameObject.h"
#include "platform/Paths.h"
#include "resources/EntryErrors.h"
#include "resources/FileStream.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"
#include "world/LevelLine.h"
#include "world/LightTables.h"

LevelReaderState levelReader;

// The objects are destroyed before the memset, which would otherwise drop their pointers.
void LevelReaderState::reset() {
    ReleaseDescriptionObjects(description);
    std::memset(&description, 0, sizeof description);
    record = ObjectRecord{};
    spriteName.clear();
    spriteNumber = 0;
    haveSprite = false;
    soundName.clear();
}

void ReleaseDescriptionObjects(LevelDescription& description) {
    for (GameObject*& object : description.objects) {
        delete object;
        object = nullptr;
    }
}

namespace {

constexpr size_t LineLimit = 298;  // characters of a line; its buffer holds one more

// The blank cell: a floor with a high ceiling, processed after the last line.
constexpr const char* BuiltInRecord =
    "_ 0 16 1 0 0 7000 "
    "\xCA\xCF\xCE\xD2\xCE\xCB\xCE\xCA" "3 "  // "КПОТОЛОК3"
    "\xCA\xCF\xCE\xCB" "3 "                   // "КПОЛ3"
    "KSTE2 KSTE2";

enum class Section { None, GameIni, Palette, Light, GameObject, ThingMap, MovingMap, FloorCeilingMap };

struct SectionName {
    const char* name;
    Section section;
};

constexpr SectionName Sections[] = {
    {"Game Ini", Section::GameIni},       {"Palette", Section::Palette}, {"Light", Section::Light},
    {"Game Object", Section::GameObject}, {"TMap", Section::ThingMap},   {"MMap", Section::MovingMap},
    {"FCMap", Section::FloorCeilingMap},
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// The text after the first "=", leading blanks skipped; empty without "=".
std::string_view ValueOf(std::string_view line) {
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view value = line.substr(equals + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    return value;
}

// A decimal number with an optional sign, up to the first non-digit; 0
// without digits. Stored as a 16-bit value.
int16_t NumberOf(std::string_view value) {
    size_t at = 0;
    bool negative = false;
    // A sign without digits, or no digits at all, gives 0; a larger number wraps, so "70000"
    // becomes 4464.
    if (at < value.size() && (value[at] == '-' || value[at] == '+')) negative = value[at++] == '-';
    uint32_t magnitude = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
        magnitude = magnitude * 10u + static_cast<uint32_t>(value[at] - '0');
    return static_cast<int16_t>(negative ? 0u - magnitude : magnitude);
}

// The first blank-delimited word of a value.
std::string FirstWord(std::string_view value) {
    // Without a blank, the whole value is the word.
    size_t end = value.find_first_of(" \t");
    return std::string(value.substr(0, end));
}

LoadedEntry RawEntry(const std::string& name) {
    // Fails with the entry's name when no resource library is open.
    if (resources.resourceLibrary == nullptr) RaiseError(MessageText(69), name.c_str());
    return resources.resourceLibrary->load(name.c_str());
}

class Reader {
public:
    Reader(const std::string& file, LevelDescription& description) : file_(file), d_(description) {}

    void run();

private:
    void readText();
    void processLine(std::string_view text);
    void header(std::string_view text);
    void gameIniKey(std::string_view text);
    void storeName(char (&field)[LevelNameSize], std::string_view text, const char* what);
    void storeTitle(std::string_view value);
    void paletteKey(std::string_view text);
    void lightKey(std::string_view text);
    void objectLine(std::string_view text);
    void record(std::string_view text);
    void mapRow(std::string_view text, uint8_t* map, int32_t& rows);
    void checkGeometry();
    LevelLine lineOf(std::string_view text) const { return LevelLine(text, file_, lineNumber_); }

    const std::string& file_;
    LevelDescription& d_;
    std::string text_;
    Section section_ = Section::None;
    int32_t lineNumber_ = 0;
    int32_t thingRows_ = 0;
    int32_t movingRows_ = 0;
    int32_t floorRows_ = 0;
};

void Reader::readText() {
    FileStream stream(file_, StreamReading);
    const int64_t length = stream.length();
    // Files over the platform limit are refused before any buffer is sized from their length.
    if (length > platform::LargestTextFile)
        RejectFile(16, file_, "%lld bytes, more than a level can hold (%lld)", static_cast<long long>(length),
                   static_cast<long long>(platform::LargestTextFile));
    text_.assign(static_cast<size_t>(length), '\0');
    // The read may return fewer bytes than the length, so the text is cut to what arrived.
    text_.resize(static_cast<size_t>(stream.read(text_.data(), static_cast<int64_t>(text_.size()))));
    text_.resize(std::strlen(text_.c_str()));  // the text ends at its first NUL
}

// Lines end at a line feed or a carriage return (each carriage return
// counts as a line feed, so CR LF gives an extra empty line). A last line
// without its break is not read. Line numbers count the file's own lines.
void Reader::run() {
    readText();
    size_t position = 0;
    int32_t breaks = 0;
    for (;;) {
        size_t end = text_.find_first_of("\r\n", position);
        if (end == std::string::npos) break;
        lineNumber_ = breaks + 1;
        processLine(std::string_view(text_).substr(position, end - position));
        // A CR directly followed by LF ends one file line: in "a\r\nb\n", both a and the empty
        // line between are numbered 1, and b is numbered 2.
        const bool crBeforeLf = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
        if (!crBeforeLf) ++breaks;
        position = end + 1;
    }
    // The built-in record is read as the line after the last break, so its errors name that
    // number; checkGeometry then refuses a file whose Game Ini gave no usable size, even when it
    // has no map rows.
    lineNumber_ = breaks + 1;
    record(BuiltInRecord);
    checkGeometry();
}

void Reader::processLine(std::string_view text) {
    // The length is checked before comments and empty lines are skipped, so an over-long comment
    // is refused too.
    if (text.size() > LineLimit) lineOf(text).reject(MessageText(16), "line longer than %zu characters", LineLimit);
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '[') return header(text);
    switch (section_) {
        case Section::GameIni: return gameIniKey(text);
        case Section::Palette: return paletteKey(text);
        case Section::Light: return lightKey(text);
        case Section::GameObject: return objectLine(text);
        case Section::ThingMap: return mapRow(text, d_.thingMap, thingRows_);
        case Section::MovingMap: return mapRow(text, d_.movingMap, movingRows_);
        case Section::FloorCeilingMap: return mapRow(text, d_.floorCeilingMap, floorRows_);
        // Lines before the first recognised header are ignored.
        case Section::None: return;
    }
}

void Reader::header(std::string_view text) {
    size_t close = text.find(']');
    if (close == std::string_view::npos) lineOf(text).reject(MessageText(16), "section header without its \"]\"");
    std::string_view name = text.substr(1, close - 1);
    // Names match by prefix and case-insensitively, so "[Light Tables]" selects Light; a header
    // that matches none leaves the previous section in force, and its lines keep going to that
    // handler.
    for (const SectionName& candidate : Sections) {
        if (StartsWithNoCase(name, candidate.name)) {
            section_ = candidate.section;
            return;
        }
    }
}

void Reader::gameIniKey(std::string_view text) {
    if (StartsWithNoCase(text, "Level Name")) return storeTitle(ValueOf(text));
    // The first eight keys map by index onto these fields and the last four set globals instead,
    // so keys and fields must keep the same order.
    int16_t* const fields[] = {&d_.width,       &d_.height,        &d_.length,          &d_.cellSide,
                               &d_.cellHeight,  &d_.floorColour,   &d_.ceilingColour,   &d_.minimumDistance};
    const char* const keys[] = {"Level Width", "Level Height",  "Level Length",  "Cell Side", "Cell Height",
                                "Floor Color", "Ceiling Color", "Min Dis",       "MaxLenTrace", "LightEdge",
                                "LightStep",   "EndLevel"};
    for (size_t key = 0; key < std::size(keys); ++key) {
        // Keys match as prefixes in table order and only the first match is used; a line that
        // matches none is ignored.
        if (!StartsWithNoCase(text, keys[key])) continue;
        const int16_t value = NumberOf(ValueOf(text));
        switch (key) {
            case 8: worldState.MaxLenTrace = value; break;
            case 9: light.LightEdge = value; break;
            case 10: light.LightStep = value; break;
            case 11: worldState.EndLevel = value; break;
            default: *fields[key] = value; break;
        }
        return;
    }
}

// The level's own name as written, its trailing blanks dropped; a longer
// one is cut to the field.
void Reader::storeTitle(std::string_view value) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
    const size_t length = std::min(value.size(), sizeof d_.title - 1);
    std::memcpy(d_.title, value.data(), length);
    d_.title[length] = '\0';
}

void Reader::storeName(char (&field)[LevelNameSize], std::string_view text, const char* what) {
    std::string name = FirstWord(ValueOf(text));
    // A name of 32 or more characters is refused, so the copy with its terminator fits the 32-byte
    // field.
    if (name.size() >= LevelNameSize)
        lineOf(text).reject(MessageText(16), "%s name longer than %d characters", what, LevelNameSize - 1);
    std::memcpy(field, name.c_str(), name.size() + 1);
}

void Reader::paletteKey(std::string_view text) {
    if (!StartsWithNoCase(text, "Palette")) return;
    storeName(d_.paletteName, text, "palette");
    LoadedEntry entry = RawEntry(d_.paletteName);
    // Entries shorter than 768 bytes are refused; only the first 768 bytes of a longer one are
    // used.
    if (entry.size < static_cast<int32_t>(sizeof d_.palette))
        lineOf(text).reject(MessageText(15), "palette %s holds %d bytes, fewer than %zu", d_.paletteName, entry.size,
                            sizeof d_.palette);
    std::memcpy(d_.palette, entry.data, sizeof d_.palette);
}

void Reader::lightKey(std::string_view text) {
    if (!StartsWithNoCase(text, "Light")) return;
    storeName(d_.lightName, text, "light");
    LoadedEntry entry = RawEntry(d_.lightName);
    // Without current light tables the entry is still loaded, but no tables are built from it.
    if (light.current != nullptr)
        LoadLightTables(*light.current, static_cast<const uint8_t*>(entry.data), entry.size, d_.lightName);
}

void Reader::objectLine(std::string_view text) {
    LevelReaderState& state = levelReader;
    if (StartsWithNoCase(text, "Sprite")) {
        // The value after "=" is parsed as a line of its own: a word, then the sprite number.
        LevelLine value = lineOf(ValueOf(text));
        state.spriteName = value.readWord();
        if (!value.readInt16(state.spriteNumber))
            lineOf(text).reject(MessageText(16), "\"Sprite\" line without its number");
        // The sprite, the sound and the record's flic stay in force for every following record
        // until a later line replaces them.
        state.haveSprite = true;
    } else if (StartsWithNoCase(text, "Flic")) {
        state.record.flic = getFlic(FirstWord(ValueOf(text)).c_str());
    } else if (StartsWithNoCase(text, "Sound")) {
        state.soundName = FirstWord(ValueOf(text));
    } else {
        record(text);
    }
}

void Reader::record(std::string_view text) {
    LevelReaderState& state = levelReader;
    ObjectRecord& head = state.record;
    LevelLine line = lineOf(text);
    // The record lives in levelReader and a failed read leaves its target unchanged, so each field
    // after a failed read keeps the value from the previous record.
    line.readChar(head.code);
    line.readInt16(head.kind);
    if (line.readUInt16(head.flags)) head.flags &= static_cast<uint16_t>(~GameBookkeepingFlags);
    line.readInt16(head.scale);
    line.readInt16(head.elevation);
    line.readInt16(head.mapMark);
    // "_" stands for the blank code, which readChar cannot return because it skips blanks.
    if (head.code == '_') head.code = ' ';
    const char code = head.code;
    if (!state.haveSprite) {
        char lead[64];
        std::snprintf(lead, sizeof lead, MessageText(41), code);
        line.reject(lead, "no \"Sprite\" line before this record");
    }
    head.picture = getSprite(state.spriteName.c_str());
    head.picture->flags = static_cast<uint16_t>(state.spriteNumber);
    head.sound = state.soundName.empty() ? nullptr : soundByName(state.soundName.c_str());
    // The table is indexed by the code's byte value, so codes above 127 use the upper half; a
    // second record for the same code fails the load.
    GameObject*& entry = d_.objects[static_cast<uint8_t>(code)];
    if (entry != nullptr) RaiseError(MessageText(19), code, static_cast<uint8_t>(code));
    // createObject reads the kind's own parameters from the rest of the line, and the table takes
    // ownership of the released object.
    entry = createObject(head, line, code).release();
}

void Reader::mapRow(std::string_view text, uint8_t* map, int32_t& rows) {
    // The geometry is checked before the first row is stored, so the offset rows * width stays
    // within the map.
    checkGeometry();
    if (rows >= d_.length)
        lineOf(text).reject(MessageText(78), "more map rows than the level length %d", d_.length);
    if (text.size() < static_cast<size_t>(d_.width))
        lineOf(text).reject(MessageText(16), "map row shorter than the level width %d", d_.width);
    // Characters past the width are ignored; with width 10, row 3 fills bytes 30..39.
    std::memcpy(map + rows * d_.width, text.data(), static_cast<size_t>(d_.width));
    ++rows;
}

// The maps must fit their 4356 cells and the cell side must divide.
void Reader::checkGeometry() {
    // The empty line serves only to name the file and line in a refusal.
    LevelLine here = lineOf({});
    if (d_.width < 1 || d_.length < 1 || d_.width * d_.length > MapCapacity)
        here.reject(MessageText(78), "a map of %d x %d cells does not fit %d cells", d_.width, d_.length, MapCapacity);
    if (d_.cellSide < 1) here.reject(MessageText(16), "cell side %d is not positive", d_.cellSide);
}

}  // namespace

namespace {

// Lower-cases the file name part of a path (after its last "\\", "/" or
// ":"): the folders keep their spelling.
void LowerCaseFileName(std::string& path) {
    const size_t folderEnd = path.find_last_of("\\/:");
    // Without a separator, the whole name is lower-cased.
    for (size_t i = folderEnd == std::string::npos ? 0 : folderEnd + 1; i < path.size(); ++i)
        path[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
}

}  // namespace

std::string LevelFileName(const std::string& name) {
    std::string file = name;
    LowerCaseFileName(file);
    const size_t folderEnd = file.find_last_of("\\/:");
    const size_t dot = file.rfind('.');
    // Only a dot in the file-name part counts: "Maps\\Level1.TXT" gives "Maps\\level1.lv", and
    // "old.dir/start" gives "old.dir/start.lv".
    if (dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd)) file.erase(dot);
    return file + ".lv";
}

void LoadLevelFile(std::string& name, LevelDescription& description) {
    // The caller's name is lower-cased in place before the file name is derived from it.
    LowerCaseFileName(name);
    const std::string file = LevelFileName(name);
    ReleaseDescriptionObjects(description);  // objects no world took
    levelReader.reset();
    std::memset(&description, 0, sizeof description);
    // EndLevel is cleared because only an "EndLevel" key in the file sets it.
    worldState.EndLevel = 0;
    struct ObjectsGuard {
        LevelDescription& description;
        bool loaded = false;
        // The destructor runs when the read unwinds before loaded is set, so the objects created
        // up to the failing line are destroyed.
        ~ObjectsGuard() {
            if (!loaded) ReleaseDescriptionObjects(description);
        }
    } guard{description};
    Reader(file, description).run();
    guard.loaded = true;
}
