/*
 * A Sound is a handle to shared data: a name with either the path of a file in assets/audio or the
 * bytes themselves. Named sounds stay registered until the program ends, so equal names share one
 * Data and compare equal. The content of a file is not kept but read at each call of Bytes.
 */
#include "engine/audio/Sound.h"

#include <map>
#include <mutex>
#include <optional>

#include <fmt/core.h>

#include "base/Archive.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "engine/audio/Decoder.h"

namespace Tessal {

struct Sound::Data {
    std::string name;
    /// Empty for a sound that was given as bytes.
    std::string path;
    std::string bytes;

    // Mutable because handles share the data as const; the mutex lets several threads ask for the
    // length at once.
    mutable std::mutex measuring;
    mutable std::optional<float> length;
};

Sound::Sound(std::string_view name) {
    if (name.empty()) return;

    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Data>, std::less<>> known;
    // Held from lookup to insertion, so two threads cannot register the same name twice.
    const std::lock_guard lock(mutex);
    auto entry = known.find(name);
    if (entry == known.end()) {
        std::string path = Files::InProject(fmt::format("assets/audio/{}.ogg", name));
        if (Strings::Contains(name, "..") || !Files::Exists(path)) {
            throw FormatError(fmt::format("there is no sound \"{}\" in assets/audio", name));
        }
        entry = known.emplace(name, new Data{.name = std::string(name), .path = std::move(path)}).first;
    }
    data = entry->second;
}

Sound Sound::Decode(std::string bytes, std::string name) {
    Sound sound;
    sound.data.reset(new Data{.name = std::move(name), .bytes = std::move(bytes)});
    // Measuring opens the decoder, so content of an unknown format throws here and not at the
    // first playing.
    if (sound.Length() <= 0) throw FormatError(fmt::format("The sound \"{}\" has no samples", sound.Name()));
    return sound;
}

const std::string& Sound::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

float Sound::Length() const {
    if (!data) return 0;
    const std::lock_guard lock(data->measuring);
    // If the decoder throws, the length stays unset and the next call tries again.
    if (!data->length) data->length = Decoder(*this).Length();
    return *data->length;
}

std::string Sound::Bytes() const {
    return data->path.empty() ? data->bytes : Files::Read(data->path);
}

void Codec<Sound>::Read(const JsonReader& reader, Sound& sound) {
    const std::string& name = reader.String();
    try {
        sound = Sound(name);
    } catch (const FormatError& error) {
        reader.Fail(error.what());
    }
}

}  // namespace Tessal
