/*
 * Parses render's options as strict name-value pairs into a RenderOptions. FieldsOf maps each
 * ordinary option to a Field that points into the options being filled and carries the allowed
 * range. Store converts and writes one value, while --pixel-format is handled apart. Repeats,
 * unknown names, bad values and missing required options are all errors.
 */
#include "main/headless/RenderOptions.h"

#include <charconv>
#include <map>
#include <set>

namespace {

bool ToInt(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [next, failure] = std::from_chars(text.data(), end, value);
    // Both bounds are inclusive, and empty text already fails in from_chars.
    return failure == std::errc{} && next == end && value >= low && value <= high;
}

// What an option's value becomes.
struct Field {
    // Each entry sets exactly one of the three pointers; text fields ignore low and high.
    std::string* text = nullptr;
    int32_t* number = nullptr;
    std::optional<int32_t>* optionalNumber = nullptr;
    int32_t low = 0, high = 0;
};

constexpr int32_t CoordinateLimit = 1 << 24;

// The pointers aim at o, so the map is usable only while o lives.
std::map<std::string, Field> FieldsOf(RenderOptions& o) {
    return {
        {"--root", {&o.root}},
        {"--level", {&o.level}},
        {"--out", {&o.out}},
        {"--x", {nullptr, &o.x, nullptr, -CoordinateLimit, CoordinateLimit}},
        {"--z", {nullptr, &o.z, nullptr, -CoordinateLimit, CoordinateLimit}},
        {"--heading", {nullptr, &o.heading, nullptr, -32768, 32767}},
        {"--y", {nullptr, nullptr, &o.y, -CoordinateLimit, CoordinateLimit}},
        {"--pitch", {nullptr, &o.pitch, nullptr, -66, 66}},
        {"--video", {nullptr, nullptr, &o.video, -32768, 32767}},
        {"--view-size", {nullptr, nullptr, &o.viewSize, 1, 32}},
    };
}

bool Store(const Field& field, const std::string& value) {
    if (field.text != nullptr) {
        *field.text = value;
        // An empty text is still stored, but it is reported as bad.
        return !value.empty();
    }
    int32_t number = 0;
    if (!ToInt(value, field.low, field.high, number)) return false;
    if (field.number != nullptr)
        *field.number = number;
    else
        *field.optionalNumber = number;
    return true;
}

bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

}  // namespace

bool ParseRenderOptions(const Arguments& arguments, RenderOptions& options, std::string& error) {
    std::map<std::string, Field> fields = FieldsOf(options);
    std::set<std::string> given;
    // Arguments are read strictly in pairs, so a value that starts with "--" is still taken as a
    // value.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) return Fail(error, "no value for " + name);
        const std::string& value = arguments[i + 1];
        // The repeat check runs before any name is handled, so it covers --pixel-format too.
        if (!given.insert(name).second) return Fail(error, name + " given twice");
        if (name == "--pixel-format") {
            if (value != "555" && value != "565") return Fail(error, "--pixel-format is 555 or 565");
            options.rgb555 = value == "555";
            continue;
        }
        const auto field = fields.find(name);
        if (field == fields.end()) return Fail(error, "unknown option " + name);
        // Example: "--pitch 70" fails against -66..66, and "--x 16777217" fails against the limit
        // of 1 << 24.
        if (!Store(field->second, value)) return Fail(error, "bad value for " + name + ": " + value);
    }
    // The other options keep their defaults when they are not given.
    for (const char* required : {"--root", "--level", "--x", "--z", "--heading", "--out"})
        if (!given.count(required)) return Fail(error, std::string("missing ") + required);
    return true;
}
