#pragma once
// A level's state as bytes, written and read back by the same code: every
// saved part names its fields once, in order, and the archive either
// writes them out or reads them back in. Numbers are little-endian.
// Reading refuses what the game could not hold (a number outside its
// range, a picture, sequence or object that does not exist, bytes past the
// end) by throwing SnapshotRefused.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class GameObject;
class ResourceIds;
struct Flic;
struct Sprite;
struct World;

class SnapshotRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StateArchive {
public:
    // An archive being written.
    StateArchive(World& world, const ResourceIds& resources);
    // An archive read from `size` bytes at `data`, which outlive it.
    StateArchive(World& world, const ResourceIds& resources, const uint8_t* data, size_t size);

    bool reading() const { return data_ != nullptr; }
    World& world() const { return world_; }
    const std::vector<uint8_t>& written() const { return written_; }
    // Every byte was read.
    bool finished() const { return at_ == size_; }

    template <typename T>
    void field(T& value) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        uint64_t bits = 0;
        if (!reading()) bits = static_cast<uint64_t>(value);
        number(bits, sizeof(T));
        if (reading()) value = static_cast<T>(bits);
    }
    // A value read outside low..high is refused.
    template <typename T>
    void field(T& value, T low, T high) {
        field(value);
        if (reading() && (value < low || value > high)) refuse("a value out of range");
    }
    void field(bool& value);
    // Text of at most `capacity` - 1 bytes, read back NUL-terminated.
    void text(char* text, size_t capacity);
    // An object of the table by its code (none: -1), of `kind` unless -1.
    void object(GameObject*& object, int16_t kind = -1);
    template <typename T>
    void object(T*& typed, int16_t kind) {
        GameObject* object = typed;
        this->object(object, kind);
        if (reading()) typed = static_cast<T*>(object);
    }
    // A picture or sequence of the library, or none.
    void sprite(Sprite*& sprite);
    void flic(Flic*& flic);

    [[noreturn]] void refuse(const std::string& why) const;

private:
    void number(uint64_t& bits, size_t size);

    World& world_;
    const ResourceIds& resources_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t at_ = 0;
    std::vector<uint8_t> written_;
};
