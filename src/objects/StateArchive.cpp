/*
 * Provides the byte coding behind every saved field. number moves integers little-endian into
 * written_ or out of data_. The helpers built on it code booleans, length-prefixed text, objects
 * as table codes, and pictures or sequences as library ids, and on reading they refuse anything
 * that fails a range or existence check.
 */
#include "objects/StateArchive.h"

#include <cstring>

#include "objects/GameObject.h"
#include "resources/ResourceIds.h"
#include "world/World.h"

StateArchive::StateArchive(World& world, const ResourceIds& resources) : world_(world), resources_(resources) {}

StateArchive::StateArchive(World& world, const ResourceIds& resources, const uint8_t* data, size_t size)
    : world_(world), resources_(resources), data_(data), size_(size) {}

void StateArchive::refuse(const std::string& why) const { throw SnapshotRefused(why); }

void StateArchive::number(uint64_t& bits, size_t size) {
    if (!reading()) {
        for (size_t i = 0; i < size; ++i) written_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return;
    }
    // at_ never passes size_, so this subtraction does not wrap.
    if (size_ - at_ < size) refuse("the file ends too soon");
    // Example: the int16 bytes FE FF give 0xFFFE; its top bit is set, so all bits above it are
    // filled and the cast yields -2. For an unsigned field the cast drops that fill again.
    bits = 0;
    for (size_t i = 0; i < size; ++i) bits |= uint64_t{data_[at_ + i]} << (8 * i);
    at_ += size;
    // Signed fields take their sign back from their top byte.
    if (size < sizeof bits && (bits >> (8 * size - 1)) != 0) bits |= ~uint64_t{0} << (8 * size);
}

void StateArchive::field(bool& value) {
    uint8_t byte = value ? 1 : 0;
    // Stored as one byte; on reading, any value other than 0 or 1 is refused.
    field(byte, uint8_t{0}, uint8_t{1});
    value = byte != 0;
}

void StateArchive::text(char* text, size_t capacity) {
    uint16_t length = 0;
    // With capacity 16, at most 15 bytes are written, even when there is no NUL among them.
    if (!reading()) length = static_cast<uint16_t>(strnlen(text, capacity - 1));
    field(length, uint16_t{0}, static_cast<uint16_t>(capacity - 1));
    for (uint16_t i = 0; i < length; ++i) field(text[i]);
    if (reading()) text[length] = '\0';
}

void StateArchive::object(GameObject*& object, int16_t kind) {
    // The code passes through uint8_t so that a char code above 127 is not written as a negative
    // number.
    int16_t code = object == nullptr ? -1 : static_cast<uint8_t>(object->code);
    field(code, int16_t{-1}, int16_t{ObjectTableSize - 1});
    if (!reading()) return;
    object = code < 0 ? nullptr : world_.ObjectTable[code];
    if (code >= 0 && (object == nullptr || (kind >= 0 && object->kind != kind))) refuse("an object that does not exist");
}

void StateArchive::sprite(Sprite*& sprite) {
    ResourceId id;
    if (!reading() && !resources_.find(sprite, id)) refuse("a picture that is not the library's");
    field(id.entry);
    field(id.frame);
    if (!reading()) return;
    sprite = id.entry < 0 ? nullptr : resources_.sprite(id);
    if (id.entry >= 0 && sprite == nullptr) refuse("a picture that does not exist");
}

void StateArchive::flic(Flic*& flic) {
    ResourceId id;
    if (!reading() && !resources_.find(flic, id)) refuse("a sequence that is not the library's");
    field(id.entry);
    if (!reading()) return;
    flic = id.entry < 0 ? nullptr : resources_.flic(id);
    if (id.entry >= 0 && flic == nullptr) refuse("a sequence that does not exist");
}
