#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Tessal {

class Sound;

/// Unpacks a sound a piece at a time. For the mixer's use.
class Decoder {
public:
    struct Frame {
        float left;
        float right;
    };

    /// Throws a FormatError when the sound is not WAV, Ogg or MP3 with one or two channels.
    explicit Decoder(const Sound& sound);
    ~Decoder();

    int Rate() const;
    float Length() const;

    /// Fills `frames` as far as the sound reaches, and returns how far that is.
    std::size_t Read(std::span<Frame> frames);
    void Rewind();

private:
    struct File;
    std::unique_ptr<File> file;
};

}  // namespace Tessal
