// A speech clip as the game receives it: the first byte says whether the rest is the file itself or its base64 text.
#include <array>
#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/Strings.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/Sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) bytes = Tessal::Strings::FromBase64(bytes).value_or("");
    try {
        const Tessal::Sound sound = Tessal::Sound::Decode(std::move(bytes));
        Tessal::Decoder decoder(sound);
        std::array<Tessal::Decoder::Frame, 512> frames;
        for (int pieces = 0; pieces < 64 && decoder.Read(frames) == frames.size(); ++pieces) {
        }
        decoder.Rewind();
        decoder.Read(frames);
    } catch (const Tessal::FormatError&) {
    }
    return 0;
}
