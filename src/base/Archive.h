#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/Math.h"

namespace Tessal {

/// Specialise it, with `static void Read(const JsonReader&, T&)` and `static void Write(JsonWriter, const T&)`, to give
/// a type a stored form of its own. A type with a `Fields(Archive&)` method needs none.
template <class T>
struct Codec;

/// What to do about a key that no field claims. Saves may come from another version; authored data may hold a typo.
enum class UnknownKeys { Ignore, Refuse };

/// A place in a JSON value that is being read. Whatever is wrong there throws a FormatError that names the place.
class JsonReader {
public:
    /// `source` starts every error message: a file's name, say. It and `json` must outlive the reader.
    explicit JsonReader(const Json& json, std::string_view source = {}, UnknownKeys unknownKeys = UnknownKeys::Ignore);

    bool IsNull() const;
    bool IsString() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t low, std::int64_t high) const;
    double Number() const;
    const std::string& String() const;
    /// An enumeration's value, given by number or by name.
    int Enumerator(std::span<const std::string_view> names) const;

    /// The length of an array.
    std::size_t Size() const;
    JsonReader Element(std::size_t index) const;
    /// Nothing when the object lacks the key.
    std::optional<JsonReader> Member(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const JsonReader& value)>& visit) const;

    template <class T>
    T As() const {
        T value{};
        Codec<T>::Read(*this, value);
        return value;
    }

    const Json& Value() const { return *json; }
    /// Such as "cards.json: Slash.effects[1].amount".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class Archive;
    JsonReader(const Json& json, const JsonReader& parent, std::string_view key, std::size_t index);

    const Json* json;
    const JsonReader* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    UnknownKeys unknownKeys;
};

/// A place in a JSON value that is being written. Finish with a member or an element before asking for the next.
class JsonWriter {
public:
    explicit JsonWriter(Json& json) : json(&json) {}

    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    void Number(double value) const;
    void String(std::string_view value) const;

    void BeginArray() const;
    JsonWriter AddElement() const;
    void BeginObject() const;
    JsonWriter AddMember(std::string_view key) const;

private:
    Json* json;
};

/// Reads or writes a record through the one list of its fields:
///
///     void HeroState::Fields(Archive& field) {
///         field("id", id);
///         field("exp", exp);
///     }
///
/// Members are written in that order. On reading, a missing or null member leaves its field as it is.
class Archive {
public:
    explicit Archive(const JsonReader& reader);
    explicit Archive(JsonWriter writer);

    bool IsReading() const { return reader != nullptr; }

    template <class T>
    void operator()(std::string_view key, T& value) {
        if constexpr (requires { Codec<T>::Write(*writer, value); }) {
            if (writer) return Codec<T>::Write(writer->AddMember(key), value);
        }
        if (const auto member = Claim(key)) Codec<T>::Read(*member, value);
    }

    /// The same for a member that must be there.
    template <class T>
    void Required(std::string_view key, T& value) {
        if (reader) Demand(key);
        (*this)(key, value);
    }

    /// Takes a key as known, and gives its value unless that is missing or null.
    std::optional<JsonReader> Claim(std::string_view key);
    /// Ends a reading: refuses the keys that no field claimed, where that was asked for.
    void Finish() const;

private:
    void Demand(std::string_view key) const;

    const JsonReader* reader = nullptr;
    std::optional<JsonWriter> writer;
    std::vector<std::string_view> claimed;
};

template <class T>
concept Record = requires(T record, Archive archive) { record.Fields(archive); };

template <class T>
concept Writable = requires(JsonWriter writer, T value) { Codec<T>::Write(writer, value); };

namespace Detail {
std::string WriteText(const std::function<void(JsonWriter)>& write);
void ReadText(std::string_view text, std::string_view source, const std::function<void(const JsonReader&)>& read);
}  // namespace Detail

template <class T>
std::string ToJsonText(const T& value) {
    return Detail::WriteText([&](JsonWriter writer) { Codec<T>::Write(writer, value); });
}

template <class T>
void ReadJsonText(std::string_view text, T& value, std::string_view source = {}) {
    Detail::ReadText(text, source, [&](const JsonReader& reader) { Codec<T>::Read(reader, value); });
}

template <class T>
void WriteJson(Json& json, const T& value) {
    Codec<T>::Write(JsonWriter(json), value);
}

template <class T>
void ReadJson(const Json& json, T& value, std::string_view source = {}) {
    Codec<T>::Read(JsonReader(json, source), value);
}

template <Record T>
struct Codec<T> {
    static void Read(const JsonReader& reader, T& record) {
        Archive archive(reader);
        record.Fields(archive);
        archive.Finish();
    }
    static void Write(JsonWriter writer, const T& record) {
        Archive archive(writer);
        const_cast<T&>(record).Fields(archive);
    }
};

template <>
struct Codec<bool> {
    static void Read(const JsonReader& reader, bool& value) { value = reader.Bool(); }
    static void Write(JsonWriter writer, bool value) { writer.Bool(value); }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Read(const JsonReader& reader, T& value) {
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter writer, T value) { writer.Integer(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const JsonReader& reader, T& value) { value = static_cast<T>(reader.Number()); }
    static void Write(JsonWriter writer, T value) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const JsonReader& reader, std::string& value) { value = reader.String(); }
    static void Write(JsonWriter writer, const std::string& value) { writer.String(value); }
};

/// Written as its number; read from its number or its name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const JsonReader& reader, T& value) {
        value = static_cast<T>(reader.Enumerator(Detail::EnumNames<T>));
    }
    static void Write(JsonWriter writer, T value) { writer.Integer(static_cast<int>(value)); }
};

/// As [x, y].
template <>
struct Codec<Vec2> {
    static void Read(const JsonReader& reader, Vec2& value);
};

/// As "#rrggbb" or "#rrggbbaa".
template <>
struct Codec<Color> {
    static void Read(const JsonReader& reader, Color& value);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonReader& reader, std::vector<T>& list) {
        list.clear();
        for (std::size_t i = 0, size = reader.Size(); i < size; ++i) list.push_back(reader.Element(i).As<T>());
    }
    static void Write(JsonWriter writer, const std::vector<T>& list)
        requires Writable<T>
    {
        writer.BeginArray();
        for (const T& element : list) Codec<T>::Write(writer.AddElement(), element);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(const JsonReader& reader, std::map<std::string, T>& map) {
        map.clear();
        reader.ForEachMember([&](const std::string& key, const JsonReader& value) { map[key] = value.As<T>(); });
    }
    static void Write(JsonWriter writer, const std::map<std::string, T>& map)
        requires Writable<T>
    {
        writer.BeginObject();
        for (const auto& [key, value] : map) Codec<T>::Write(writer.AddMember(key), value);
    }
};

/// Tells a member that was absent from one that was empty. An absent one is written as a fresh T.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonReader& reader, std::optional<T>& value) { value = reader.As<T>(); }
    static void Write(JsonWriter writer, const std::optional<T>& value)
        requires Writable<T>
    {
        value ? Codec<T>::Write(writer, *value) : Codec<T>::Write(writer, T{});
    }
};

/// A shared record. An absent one is written as a fresh T.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const JsonReader& reader, std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Codec<T>::Read(reader, *record);
    }
    static void Write(JsonWriter writer, const std::shared_ptr<T>& record) {
        record ? Codec<T>::Write(writer, *record) : Codec<T>::Write(writer, T{});
    }
};

}  // namespace Tessal
