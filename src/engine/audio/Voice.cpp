#include "engine/audio/Voice.h"

#include <utility>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/Playback.h"

namespace Tessal {
namespace {

constexpr int PiecesPerSecond = 8;

}  // namespace

Voice::Voice(std::shared_ptr<Playback> toPlay)
    : playback(std::move(toPlay)), decoder(playback->sound), piece(decoder.Rate() / PiecesPerSecond + 1) {
    alGenSources(1, &source);
    alGenBuffers(buffers.size(), buffers.data());
    freeBuffers.assign(buffers.begin(), buffers.end());
    // The default resampler is linear, which makes speech at a low rate harsh. The last one is the best.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Voice::~Voice() {
    playback->ended = true;
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
}

bool Voice::Feed() {
    if (playback->ended) {
        // OpenAL smooths a change of gain, whereas a stop would click.
        alSourcef(source, AL_GAIN, 0);
        return !std::exchange(isFadingOut, true);
    }
    alSourcef(source, AL_GAIN, playback->volume);

    // Read first: a source that runs dry later is restarted by the next feeding, without repeating a piece.
    const bool isRunning = SourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
    }
    while (!isDecoded && !freeBuffers.empty()) QueueNextPiece();

    if (SourceValue(AL_BUFFERS_QUEUED) == 0) return false;
    if (!isRunning) alSourcePlay(source);
    return true;
}

bool Voice::IsOneShot() const {
    return playback->kind == Playback::Kind::OneShot;
}

void Voice::QueueNextPiece() {
    std::size_t filled = decoder.Read(piece);
    while (filled < piece.size() && playback->kind == Playback::Kind::Loop) {
        decoder.Rewind();
        const std::size_t added = decoder.Read(std::span(piece).subspan(filled));
        if (added == 0) break;
        filled += added;
    }
    isDecoded = filled < piece.size();
    if (filled == 0) return;

    const ALuint buffer = freeBuffers.back();
    freeBuffers.pop_back();
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, piece.data(), filled * sizeof(Decoder::Frame), decoder.Rate());
    alSourceQueueBuffers(source, 1, &buffer);
}

int Voice::SourceValue(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace Tessal
