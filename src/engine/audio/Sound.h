#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tessal {

class JsonReader;
template <class T>
struct Codec;

/// A piece of music, an effect or a spoken clip; or nothing, which plays as silence. Copies are cheap, and a sound
/// stays compressed until it is played. Any thread may use one.
class Sound {
public:
    Sound() = default;
    /// The file in assets/audio with this name, such as "sfx/next". Throws a FormatError when there is none. An empty
    /// name gives an empty sound.
    explicit Sound(std::string_view name);
    /// From the content of a WAV, Ogg or MP3 file. Throws a FormatError for anything else.
    static Sound Decode(std::string bytes, std::string name = "clip");

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sound&) const = default;

    /// Empty for an empty sound.
    const std::string& Name() const;
    /// In seconds; 0 for an empty sound.
    float Length() const;

private:
    friend class Decoder;
    struct Data;

    /// A copy of the file's content.
    std::string Bytes() const;

    std::shared_ptr<const Data> data;
};

/// As its name.
template <>
struct Codec<Sound> {
    static void Read(const JsonReader& reader, Sound& sound);
};

}  // namespace Tessal
