#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>

#include "base/Archive.h"
#include "base/Files.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decoder.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int WavRate = 24'000;
constexpr float Amplitude = 0.25f;
constexpr double Turn = 2 * std::numbers::pi;

std::string LittleEndian(std::int64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Wav(int hertz, double seconds, int bits = 16, int channels = 1) {
    const int size = bits / 8;
    std::string samples;
    for (int i = 0; i < std::lround(seconds * WavRate); ++i) {
        const auto value = std::llround(std::ldexp(Amplitude * std::sin(Turn * hertz * i / WavRate), bits - 1));
        for (int channel = 0; channel < channels; ++channel) samples += LittleEndian(value + (bits == 8) * 128, size);
    }
    return "RIFF" + LittleEndian(36 + samples.size(), 4) + "WAVEfmt " + LittleEndian(16, 4) + LittleEndian(1, 2) +
           LittleEndian(channels, 2) + LittleEndian(WavRate, 4) + LittleEndian(WavRate * channels * size, 4) +
           LittleEndian(channels * size, 2) + LittleEndian(bits, 2) + "data" + LittleEndian(samples.size(), 4) +
           samples;
}

Sound Tone(int hertz, double seconds) {
    return Sound::Decode(Wav(hertz, seconds));
}

std::vector<float> Listen(float seconds) {
    Audio::Advance(seconds);
    return Audio::TakeMix();
}

/// How strongly the left channel holds a tone, where 1 is a Tone at full volume. A break in its phase weakens it.
double Strength(const std::vector<float>& mix, int hertz) {
    double sine = 0;
    double cosine = 0;
    for (std::size_t i = 0; i < mix.size() / 2; ++i) {
        sine += mix[2 * i] * std::sin(Turn * hertz * i / Audio::LoopbackRate);
        cosine += mix[2 * i] * std::cos(Turn * hertz * i / Audio::LoopbackRate);
    }
    return std::hypot(sine, cosine) * 4 / mix.size() / Amplitude;
}

float Peak(const std::vector<float>& mix) {
    return std::max(std::ranges::max(mix), -std::ranges::min(mix));
}

class AudioTest : public testing::Test {
protected:
    // OpenAL's null driver plays in real time to nowhere.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
    void SetUp() override { ASSERT_EQ(Audio::Open(Audio::Mode::Loopback), Audio::Mode::Loopback); }
    void TearDown() override { Audio::Close(); }

    void Play(const Sound& clip, bool loop = false) {
        source.clip = clip;
        source.loop = loop;
        source.Play();
    }

    AudioSource source;
};

TEST(SoundTest, ADefinitionNamesAFileThatExists) {
    std::vector<Sound> sounds;
    ReadJsonText(R"(["sfx/next", ""])", sounds);
    EXPECT_EQ(sounds, (std::vector{Sound("sfx/next"), Sound()}));
    EXPECT_EQ(sounds[0].Name(), "sfx/next");
    EXPECT_EQ(sounds[1].Length(), 0);

    EXPECT_THAT([&] { ReadJsonText(R"(["sfx/nxet"])", sounds, "cards.json"); },
                ThrowsMessage<FormatError>(HasSubstr(R"(cards.json[0]: there is no sound "sfx/nxet")")));
    EXPECT_THROW(Sound("../audio/sfx/next"), FormatError);
}

TEST(SoundTest, RefusesWhatIsNotSound) {
    const std::string wav = Wav(400, 0.1);
    const std::string ogg = Files::Read(Files::InProject("assets/audio/sfx/next.ogg"));
    for (const std::string& bytes : {std::string(), std::string("<html>Not Found</html>"), wav.substr(0, 30),
                                     wav.substr(0, 44), ogg.substr(0, 20), Wav(400, 0.1, 16, 6)}) {
        EXPECT_THROW(Sound::Decode(bytes), FormatError) << bytes.size() << " bytes";
    }
}

TEST_F(AudioTest, EveryBundledSoundPlays) {
    const std::string folder = Files::InProject("assets/audio/");
    const auto paths = Files::List(folder, ".ogg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Sound sound(path.substr(folder.size(), path.rfind('.') - folder.size()));
        Listen(0.05f);
        Play(sound);
        EXPECT_GT(Peak(Listen(0.25f)), 0.03f) << sound.Name();
        source.Stop();
    }
}

TEST_F(AudioTest, PlaysEveryFormatAtItsPitchAndLevel) {
    const std::pair<const char*, std::string> clips[] = {
        {"8 bits", Wav(400, 0.5, 8)},
        {"16 bits, stereo", Wav(400, 0.5, 16, 2)},
        {"24 bits", Wav(400, 0.5, 24)},
        {"32 bits", Wav(400, 0.5, 32)},
        {"MP3", Files::Read(Files::InProject("tests/engine/fixtures/tone-400.mp3"))},
    };
    for (const auto& [format, bytes] : clips) {
        SCOPED_TRACE(format);
        Play(Sound::Decode(bytes));
        EXPECT_NEAR(source.clip.Length(), 0.5, 0.01);
        EXPECT_NEAR(Strength(Listen(0.45f), 400), 1, 0.08);
        EXPECT_TRUE(source.IsPlaying());
        Listen(0.1f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_LT(Peak(Listen(0.1f)), 1e-4);
    }
}

TEST_F(AudioTest, ALoopHasNoGapUntilItIsStopped) {
    for (const double seconds : {0.01, 0.125, 0.73}) {
        Play(Tone(400, seconds), true);
        EXPECT_NEAR(Strength(Listen(3), 400), 1, 0.02) << seconds;
        EXPECT_TRUE(source.IsPlaying());
    }
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Listen(0.05f);
    EXPECT_LT(Peak(Listen(0.1f)), 1e-4);
}

TEST(DecoderTest, MusicRewindsToItsVeryFirstSample) {
    Decoder decoder(Sound("music/title"));
    const std::size_t length = std::lround(static_cast<double>(decoder.Length()) * decoder.Rate());
    std::vector<Decoder::Frame> whole(length + 100);
    EXPECT_EQ(decoder.Read(whole), length);

    decoder.Rewind();
    std::vector<Decoder::Frame> again(4000);
    ASSERT_EQ(decoder.Read(again), again.size());
    for (std::size_t i = 0; i < again.size(); ++i) ASSERT_EQ(again[i].left, whole[i].left) << i;
}

TEST_F(AudioTest, PlayReplacesTheClipWhileOneShotsLayerAtTheSourcesVolume) {
    Play(Tone(300, 2));
    source.PlayOneShot(Tone(500, 2));
    Listen(0.1f);
    Play(Tone(700, 2));
    source.PlayOneShot(Tone(900, 2));
    source.PlayOneShot(Sound());
    Listen(0.1f);
    source.SetVolume(0.5f);

    const auto mix = Listen(1);
    EXPECT_NEAR(Strength(mix, 300), 0, 0.02);
    for (const int hertz : {500, 700, 900}) EXPECT_NEAR(Strength(mix, hertz), 0.5, 0.02) << hertz;
}

TEST_F(AudioTest, AFloodOfEffectsNeitherClipsNorEndsTheMusic) {
    Play(Tone(400, 1), true);
    {
        AudioSource effects;
        const Sound effect = Tone(900, 5);
        for (int i = 0; i < 300; ++i) effects.PlayOneShot(effect);
        EXPECT_LE(Peak(Listen(0.5f)), 1.001f);
    }
    Listen(3);
    const auto mix = Listen(1);
    EXPECT_NEAR(Strength(mix, 400), 1, 0.05);
    EXPECT_NEAR(Strength(mix, 900), 0, 0.01);
}

TEST_F(AudioTest, InSilenceASoundLastsItsLengthOnTheFrameClock) {
    Audio::Open(Audio::Mode::Silent);
    Play(Tone(400, 0.5));
    Audio::Advance(0.49f);
    EXPECT_TRUE(source.IsPlaying());
    Audio::Advance(0.02f);
    EXPECT_FALSE(source.IsPlaying());

    Play(source.clip, true);
    EXPECT_TRUE(Listen(100).empty());
    EXPECT_TRUE(source.IsPlaying());
    Play(Sound(), true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADevicePlaysWithoutFramesUntilItIsClosed) {
    ASSERT_EQ(Audio::Open(Audio::Mode::Device), Audio::Mode::Device);
    Play(Tone(400, 0.7));
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (source.IsPlaying() && waited() < 30) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(waited(), 0.55);

    Play(Sound("music/camp"), true);
    Audio::Close();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioDeathTest, WithoutADeviceTheGameIsSilent) {
    // OpenAL chooses its driver once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDriver = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        std::_Exit(Audio::Open(Audio::Mode::Device) == Audio::Mode::Silent ? 0 : 1);
    };
    EXPECT_EXIT(openWithoutDriver(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Tessal
