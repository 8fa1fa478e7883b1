/*
 * Decodes a sound from memory into stereo frames through libsndfile. The constructor opens the
 * bytes and checks their format; Read then carries on from where the last one stopped, until
 * Rewind returns to the start.
 */
#include "engine/audio/Decoder.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/core.h>
#include <sndfile.h>

#include "base/Json.h"
#include "engine/audio/Sound.h"

namespace Tessal {
namespace {

constexpr int HighestRate = 192'000;

/// Bytes in memory, behind the callbacks through which libsndfile reads a file.
struct MemoryFile {
    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Size(void* self) { return std::ssize(From(self).bytes); }
    static sf_count_t Tell(void* self) { return From(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Keeps the position from 0 to the size, since string::copy throws beyond the end. At 30,
        // a step of -50 from the current place is cut to -30 and ends at 0.
        return From(self).position = origin + std::clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* destination, sf_count_t count, void* self) {
        MemoryFile& file = From(self);
        // Copies less near the end, and nothing at it.
        const auto copied = file.bytes.copy(static_cast<char*>(destination), count, file.position);
        file.position += copied;
        return copied;
    }

    SNDFILE* Open(SF_INFO& info) {
        static SF_VIRTUAL_IO callbacks{.get_filelen = Size, .seek = Seek, .read = Read, .tell = Tell};
        // libsndfile keeps the outcome of an opening in globals.
        static std::mutex opening;
        const std::lock_guard lock(opening);
        return sf_open_virtual(&callbacks, SFM_READ, &info, this);
    }

    std::string bytes;
    sf_count_t position = 0;
};

bool IsPlayable(const SF_INFO& info) {
    const int type = info.format & SF_FORMAT_TYPEMASK;
    const bool isKnown =
        type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX || type == SF_FORMAT_OGG || type == SF_FORMAT_MPEG;
    // SF_COUNT_MAX stands for an unknown number of frames, from which Length could tell nothing.
    return isKnown && info.channels <= 2 && info.samplerate <= HighestRate && info.frames != SF_COUNT_MAX;
}

}  // namespace

// Stays in one place on the heap, because libsndfile keeps a pointer to `memory`.
struct Decoder::File {
    MemoryFile memory;
    SF_INFO info{};
    // Declared after `memory`, so it is closed while the bytes still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};
    std::vector<float> samples;
};

Decoder::Decoder(const Sound& sound) : file(std::make_unique<File>()) {
    file->memory.bytes = sound.Bytes();
    file->handle.reset(file->memory.Open(file->info));
    if (!file->handle || !IsPlayable(file->info)) {
        throw FormatError(fmt::format("The sound \"{}\" is not a whole mono or stereo WAV, Ogg or MP3", sound.Name()));
    }
}

Decoder::~Decoder() = default;

int Decoder::Rate() const {
    return file->info.samplerate;
}

float Decoder::Length() const {
    return static_cast<float>(static_cast<double>(file->info.frames) / Rate());
}

std::size_t Decoder::Read(std::span<Frame> frames) {
    const std::size_t channels = file->info.channels;
    std::vector<float>& samples = file->samples;
    samples.resize(frames.size() * channels);
    const sf_count_t count = sf_readf_float(file->handle.get(), samples.data(), std::ssize(frames));
    // Takes the first and last channel of each frame: for i = 3 these are samples 6 and 7 in
    // stereo, and sample 3 twice in mono.
    for (sf_count_t i = 0; i < count; ++i) frames[i] = {samples[i * channels], samples[(i + 1) * channels - 1]};
    // Less than was asked for means that the sound has run out.
    return std::max<sf_count_t>(count, 0);
}

void Decoder::Rewind() {
    sf_seek(file->handle.get(), 0, SEEK_SET);
}

}  // namespace Tessal
