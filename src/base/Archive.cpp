/*
 * Reads and writes JSON through small cursors, and lets one list of fields serve both directions.
 * Each `JsonReader` below the root points to the reader it came from, so a failure can spell out
 * the whole path, and that parent must outlive it. A `JsonWriter` points straight at the value it
 * fills. An `Archive` holds one or the other: when reading it looks up and claims keys, and
 * `Finish` then compares the claimed keys with those present, so it must come after the last
 * field.
 */
#include "base/Archive.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Lists.h"

namespace Tessal {

// The root has no parent, and its `key` holds the source, which `Place` prints first.
JsonReader::JsonReader(const Json& json, std::string_view source, UnknownKeys unknownKeys)
    : json(&json), key(source), unknownKeys(unknownKeys) {}

JsonReader::JsonReader(const Json& json, const JsonReader& parent, std::string_view key, std::size_t index)
    : json(&json), parent(&parent), key(key), index(index), unknownKeys(parent.unknownKeys) {}

bool JsonReader::IsNull() const {
    return json->is_null();
}

bool JsonReader::IsString() const {
    return json->is_string();
}

bool JsonReader::IsObject() const {
    return json->is_object();
}

bool JsonReader::Bool() const {
    if (!json->is_boolean()) Fail("expected true or false");
    return json->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t low, std::int64_t high) const {
    constexpr double LargestExact = 0x1p53;
    if (json->is_number_float()) {
        const double number = json->get<double>();
        // Accepts 3.0 but not 3.5. NaN fails the first test and infinity the second, so the
        // conversion to an integer below has a value that fits.
        if (number != std::trunc(number) || std::abs(number) > LargestExact) Fail("expected a whole number");
    } else if (!json->is_number_integer()) {
        Fail("expected a whole number");
    }
    const auto value = json->get<std::int64_t>();
    // An unsigned number above the signed 64-bit range turns negative when converted:
    // 18446744073709551615 becomes -1, which could pass the limits, so the sign is checked as
    // well.
    if (value < low || value > high || (json->is_number_unsigned() && value < 0)) Fail("the number is out of range");
    return value;
}

double JsonReader::Number() const {
    if (!json->is_number()) Fail("expected a number");
    return json->get<double>();
}

const std::string& JsonReader::String() const {
    if (!json->is_string()) Fail("expected a text");
    return json->get_ref<const std::string&>();
}

int JsonReader::Enumerator(std::span<const std::string_view> names) const {
    // Anything but a text goes through the `int` codec, which checks the range of `int` but not
    // whether the number has a name.
    if (!IsString()) return As<int>();
    if (const auto value = Detail::EnumValue(names, String())) return *value;

    std::string known;
    for (const std::string_view name : names) {
        if (!name.empty()) known += fmt::format("{}{}", known.empty() ? "" : ", ", name);
    }
    Fail(fmt::format("\"{}\" is not one of {}", String(), known));
}

std::size_t JsonReader::Size() const {
    if (!json->is_array()) Fail("expected a list");
    return json->size();
}

JsonReader JsonReader::Element(std::size_t at) const {
    // `Size` has already failed if this is no list, so the index is safe to use after this test.
    if (at >= Size()) Fail("the list is too short");
    return {(*json)[at], *this, {}, at};
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [ownKey, value] : json->get_ref<const Json::object_t&>()) {
        // The reader gets the key stored in the JSON, not the caller's `name`, so its view lasts
        // as long as the JSON does.
        if (ownKey == name) return JsonReader(value, *this, ownKey, 0);
    }
    return std::nullopt;
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [ownKey, value] : json->get_ref<const Json::object_t&>()) {
        visit(ownKey, JsonReader(value, *this, ownKey, 0));
    }
}

// Builds the path from the root down by recursion. The source is followed by ": ", deeper members
// by ".", and elements by their index: member `id` of the first element of a list read from
// "a.json" is "a.json[0].id".
std::string JsonReader::Place() const {
    if (!parent) return std::string(key);
    const std::string outer = parent->Place();
    if (parent->json->is_array()) return fmt::format("{}[{}]", outer, index);
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : parent->parent ? "." : ": ", key);
}

void JsonReader::Fail(std::string_view reason) const {
    const std::string place = Place();
    throw FormatError(place.empty() ? std::string(reason) : fmt::format("{}: {}", place, reason));
}

void JsonWriter::Bool(bool value) const {
    *json = value;
}

void JsonWriter::Integer(std::int64_t value) const {
    *json = value;
}

void JsonWriter::Number(double value) const {
    *json = value;
}

void JsonWriter::String(std::string_view value) const {
    *json = value;
}

// Sets an empty list at once, so a list without elements is stored as [] and not as null.
void JsonWriter::BeginArray() const {
    *json = Json::array();
}

// Adding may move the earlier elements, which leaves writers handed out for them pointing at
// nothing.
JsonWriter JsonWriter::AddElement() const {
    return JsonWriter(json->emplace_back());
}

void JsonWriter::BeginObject() const {
    *json = Json::object();
}

// Needs `BeginObject` first, as `get_ref` throws on anything but an object. A key that is already
// there gives its existing value to be overwritten.
JsonWriter JsonWriter::AddMember(std::string_view key) const {
    // The members' keys are const, so a growing vector would copy every value, with all that is below it.
    auto& members = json->get_ref<Json::object_t&>();
    // Grows by hand before the vector would, to 4, 8, 16 and so on, copying the names but moving
    // the values. The insertion below then finds room.
    if (members.size() == members.capacity()) {
        Json::object_t larger;
        larger.reserve(std::max<std::size_t>(4, members.size() * 2));
        for (auto& [name, value] : members) larger.emplace_back(name, std::move(value));
        members.swap(larger);
    }
    return JsonWriter(members[std::string(key)]);
}

Archive::Archive(const JsonReader& reader) : reader(&reader) {
    if (!reader.IsObject()) reader.Fail("expected an object");
}

// Makes the object even if no field follows, so a record without fields is stored as {}.
Archive::Archive(JsonWriter writer) : writer(writer) {
    writer.BeginObject();
}

std::optional<JsonReader> Archive::Claim(std::string_view key) {
    // Reached in writing when a field's type has a codec that can read but not write, such as
    // `Vec2`.
    if (!reader) throw std::logic_error(fmt::format("The field \"{}\" can only be read", key));
    auto member = reader->Member(key);
    if (!member) return std::nullopt;
    // Noted before the null test, so that a key holding null is still known to `Finish`.
    if (reader->unknownKeys == UnknownKeys::Refuse) claimed.push_back(member->key);
    return member->IsNull() ? std::nullopt : member;
}

// Fails at the record and not at the member, since a missing member has no place to name.
void Archive::Demand(std::string_view key) const {
    const auto member = reader->Member(key);
    if (!member || member->IsNull()) reader->Fail(fmt::format("\"{}\" is missing", key));
}

void Archive::Finish() const {
    if (reader->unknownKeys == UnknownKeys::Ignore) return;
    reader->ForEachMember([&](const std::string& key, const JsonReader& value) {
        // Fails at the member, so the message's path ends in the unknown key.
        if (!Contains(claimed, key)) value.Fail("there is no such field");
    });
}

void Codec<Vec2>::Read(const JsonReader& reader, Vec2& value) {
    if (reader.Size() != 2) reader.Fail("expected [x, y]");
    value = {reader.Element(0).As<float>(), reader.Element(1).As<float>()};
}

void Codec<Color>::Read(const JsonReader& reader, Color& value) {
    const auto color = Color::Parse(reader.String());
    if (!color) reader.Fail("expected a colour such as \"#80c040\"");
    value = *color;
}

std::string Detail::WriteText(const std::function<void(JsonWriter)>& write) {
    Json json;
    write(JsonWriter(json));
    return DumpJson(json);
}

void Detail::ReadText(std::string_view text, std::string_view source,
                      const std::function<void(const JsonReader&)>& read) {
    Json json;
    try {
        // Only the parsing is inside the `try`. Errors from `read` already name their place, and
        // catching them here would put the source in front twice.
        json = ParseJson(text);
    } catch (const FormatError& error) {
        // The value is still null here; the reader serves only to put the source before the
        // message.
        JsonReader(json, source).Fail(error.what());
    }
    read(JsonReader(json, source));
}

}  // namespace Tessal
