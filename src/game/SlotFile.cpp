/*
 * Turns a SlotContents into the little-endian byte layout of a slot file and back. EncodeSlot
 * streams each field through Writer and appends a CRC-32 of everything written. DecodeSlot checks
 * the tag, the version and the CRC first, then reads the same fields in the same order through
 * Reader, which fails on any length that runs past the bytes. Both functions must list the fields
 * in one order, so a field added to one needs the same place in the other.
 */
#include "game/SlotFile.h"

#include <cstddef>
#include <cstring>

namespace {

// Six bytes with no terminator; both sides compare and copy exactly sizeof Tag.
constexpr char Tag[6] = {'Z', 't', 'S', 'l', 'o', 't'};
// Caps the title and level file lengths when reading, well below the 65535 a u16 length could
// claim.
constexpr size_t TextLimit = 1024;

class Writer {
public:
    // Writes the low `size` bytes of value, lowest first: number(0x1234, 2) appends 0x34 then
    // 0x12, and any higher bytes are dropped.
    void number(uint64_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    // A length prefix of `lengthSize` bytes, then the raw bytes.
    void block(const void* data, size_t size, size_t lengthSize) {
        number(size, lengthSize);
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }
    std::vector<uint8_t> bytes;
};

class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    // Fails without moving when fewer than `size` bytes remain; at_ never passes bytes_.size(), so
    // the subtraction cannot wrap.
    bool number(uint64_t& value, size_t size) {
        if (bytes_.size() - at_ < size) return false;
        value = 0;
        for (size_t i = 0; i < size; ++i) value |= uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += size;
        return true;
    }
    template <typename T>
    bool field(T& value) {
        uint64_t bits = 0;
        if (!number(bits, sizeof(T))) return false;
        value = static_cast<T>(bits);
        return true;
    }
    template <typename Bytes>
    bool block(Bytes& out, size_t lengthSize, size_t limit) {
        uint64_t length = 0;
        // The length is checked against both the caller's limit and the bytes left before anything
        // is copied.
        if (!number(length, lengthSize) || length > limit || bytes_.size() - at_ < length) return false;
        out.assign(bytes_.begin() + static_cast<ptrdiff_t>(at_), bytes_.begin() + static_cast<ptrdiff_t>(at_ + length));
        at_ += length;
        return true;
    }

    // The size is checked against the 160 x 120 bound before the resize, so a bad header cannot
    // ask for a huge allocation; after success the picture holds exactly width times height
    // pixels.
    bool picture(SlotContents& slot) {
        if (!field(slot.pictureWidth) || !field(slot.pictureHeight)) return false;
        if (slot.pictureWidth > SlotPictureMostWidth || slot.pictureHeight > SlotPictureMostHeight) return false;
        slot.picture.resize(size_t{slot.pictureWidth} * slot.pictureHeight);
        for (uint16_t& pixel : slot.picture)
            if (!field(pixel)) return false;
        return true;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

}  // namespace

// Reflected CRC-32, one bit at a time: 0u - (crc & 1u) is all ones when the low bit is set and
// zero otherwise, so the polynomial is applied without a branch; an empty input gives 0.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<uint8_t> EncodeSlot(const SlotContents& slot) {
    Writer w;
    // The tag goes into the buffer first so the CRC covers it too.
    w.bytes.assign(Tag, Tag + sizeof Tag);
    w.number(SlotVersion, 2);
    w.number(static_cast<uint32_t>(slot.level), 4);
    w.number(static_cast<uint32_t>(slot.subLevel), 4);
    w.number(slot.playedMs, 4);
    w.number(static_cast<uint64_t>(slot.savedAt), 8);
    w.number(static_cast<uint32_t>(slot.demoPosition), 4);
    w.block(slot.title.data(), slot.title.size(), 2);
    w.block(slot.levelFile.data(), slot.levelFile.size(), 2);
    w.number(slot.pictureWidth, 2);
    w.number(slot.pictureHeight, 2);
    for (const uint16_t pixel : slot.picture) w.number(pixel, 2);
    w.block(slot.state.data(), slot.state.size(), 4);
    // The CRC covers every byte before it, tag and version included.
    w.number(Crc32(w.bytes.data(), w.bytes.size()), 4);
    return w.bytes;
}

bool DecodeSlot(const std::vector<uint8_t>& bytes, SlotContents& slot, std::string& why) {
    if (bytes.size() < sizeof Tag + 2 || std::memcmp(bytes.data(), Tag, sizeof Tag) != 0) {
        why = "not a saved game";
        return false;
    }
    // The version sits in bytes 6 and 7, low byte first, as Writer::number wrote it.
    const uint16_t version = static_cast<uint16_t>(bytes[6] | bytes[7] << 8);
    if (version != SlotVersion) {
        why = "made by another version";
        return false;
    }
    // Set before the remaining checks so every later false return carries this reason.
    why = "damaged or cut";
    // Eight header bytes plus the four CRC bytes is the least a slot file can hold.
    if (bytes.size() < 12) return false;
    const size_t body = bytes.size() - 4;
    uint32_t stored = 0;
    // Rebuilds the last four bytes as a little-endian u32, highest byte shifted in first.
    for (int i = 3; i >= 0; --i) stored = stored << 8 | bytes[body + static_cast<size_t>(i)];
    if (stored != Crc32(bytes.data(), body)) return false;
    // The Reader starts after tag and version, at the level field; Reader keeps only a reference,
    // so content must outlive r, which it does as a local here.
    const std::vector<uint8_t> content(bytes.begin() + sizeof Tag + 2, bytes.begin() + static_cast<ptrdiff_t>(body));
    Reader r(content);
    // Fields are read into a local copy, so `slot` is left untouched on any failure.
    SlotContents read;
    if (!(r.field(read.level) && r.field(read.subLevel) && r.field(read.playedMs) && r.field(read.savedAt) &&
          r.field(read.demoPosition) && r.block(read.title, 2, TextLimit) && r.block(read.levelFile, 2, TextLimit) &&
          r.picture(read) && r.block(read.state, 4, SlotFileLimit)))
        return false;
    // A title or level file holding a NUL byte counts as damage.
    if (read.title.find('\0') != std::string::npos || read.levelFile.find('\0') != std::string::npos) return false;
    slot = std::move(read);
    return true;
}
