#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Decoder.h"

namespace Tessal {

struct Playback;

/// Streams one playback through an OpenAL source, decoding half a second ahead. For the mixer's use.
class Voice {
public:
    /// Throws when the sound cannot be read.
    explicit Voice(std::shared_ptr<Playback> playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Takes on the playback's volume and decodes what is needed next. False once there is nothing more to hear.
    bool Feed();
    bool IsOneShot() const;

private:
    void QueueNextPiece();
    int SourceValue(int property) const;

    std::shared_ptr<Playback> playback;
    Decoder decoder;
    std::vector<Decoder::Frame> piece;
    unsigned source = 0;
    std::array<unsigned, 4> buffers{};
    std::vector<unsigned> freeBuffers;
    bool isDecoded = false;
    bool isFadingOut = false;
};

}  // namespace Tessal
