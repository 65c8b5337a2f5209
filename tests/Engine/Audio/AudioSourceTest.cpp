/*
 * Checks that playing, muting, volume and ducking on two AudioSource components reach the right
 * output of a RecordingAudioBackend, and that clip lengths are read from WAV files. AudioScene
 * installs the backend and makes one source for effects and one for music; the tests act on the
 * sources and then query the backend. WriteWav builds the file for the length test.
 */
#include "Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using Engine::AudioBackend;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::RecordingAudioBackend;
using Source = AudioBackend::Source;

struct AudioScene {
    AudioScene() {
        engine.runtime().SetAudioBackend(&backend);
        auto* object = Engine::GameObject::Create("sound");
        effects = object->AddComponent<AudioSource>();
        music = object->AddComponent<AudioSource>();
        // The effects source keeps its default output; this one is switched so that the two can be
        // told apart in the backend.
        music->output = Source::MUSIC;
    }
    Testing::TestEngine engine;
    RecordingAudioBackend backend;
    AudioSource* effects;
    AudioSource* music;
};

TEST(AudioSourceTest, PlaysClipsMutesAndSetsVolumeOnItsSource) {
    AudioScene scene;
    scene.music->clip = {"Ondara/Sounds/music", 60};
    scene.music->loop = true;
    scene.music->Play();
    scene.effects->PlayOneShot({"Ondara/Sounds/award", 0.5f});
    scene.effects->PlayOneShot({"Ondara/Sounds/award", 0.5f});  // one-shots overlap
    scene.effects->PlayOneShot({});                              // no clip: nothing
    scene.effects->SetMute(true);
    scene.music->SetVolume(0.4f);

    EXPECT_EQ(scene.backend.PlayedClips(Source::MUSIC), (std::vector<std::string>{"Ondara/Sounds/music"}));
    EXPECT_EQ(scene.backend.PlayCount("Ondara/Sounds/award"), 2);
    EXPECT_TRUE(scene.backend.muted(Source::EFFECTS));
    EXPECT_FALSE(scene.backend.muted(Source::MUSIC));
    EXPECT_FLOAT_EQ(scene.backend.volume(Source::MUSIC), 0.4f);
    EXPECT_TRUE(scene.music->isPlaying());

    // Disabling the source stops what it plays.
    scene.music->SetEnabled(false);
    EXPECT_EQ(scene.backend.calls().back().kind, RecordingAudioBackend::Call::Kind::STOP);
    EXPECT_FALSE(scene.music->isPlaying());
}

TEST(AudioSourceTest, ADuckLowersTheMusicForItsTimeThenRestoresIt) {
    AudioScene scene;
    scene.engine.SetTimeScale(0);  // real seconds: a paused game still gets its music back
    // The duck lasts two real seconds: 1.9 leaves it running and the next 0.1 ends it, although
    // scaled time stands still.
    scene.music->Duck(0.05f, 2);
    EXPECT_FLOAT_EQ(scene.backend.volume(Source::MUSIC), 0.05f);
    scene.engine.RunFor(1.9);
    EXPECT_TRUE(scene.music->isDucked());
    EXPECT_FLOAT_EQ(scene.backend.volume(Source::MUSIC), 0.05f);
    scene.engine.RunFor(0.1);
    EXPECT_FALSE(scene.music->isDucked());
    EXPECT_FLOAT_EQ(scene.backend.volume(Source::MUSIC), 1);

    // A later duck replaces the running one; the volume set meanwhile is what comes back.
    scene.music->Duck(0.05f, 2);
    scene.engine.RunFor(1);
    // A volume set during a duck is remembered but not sent on, so the backend stays at 0.05.
    scene.music->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(scene.backend.volume(Source::MUSIC), 0.05f);
    // The first duck had a second left. Half a second later the volume is back at 0.8, so the new
    // duck's end is the one that counts.
    scene.music->Duck(0.2f, 0.5f);
    scene.engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(scene.backend.volume(Source::MUSIC), 0.8f);
}

// Writes 16-bit mono PCM, two bytes a sample, so the sample rate is half of byteRate, which should
// be even.
void WriteWav(const std::filesystem::path& path, std::uint32_t byteRate, std::uint32_t dataBytes) {
    auto put32 = [](std::ofstream& out, std::uint32_t v) {
        // WAV numbers are little-endian: the lowest byte goes first.
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [](std::ofstream& out, std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, and the LIST chunk adds 10.
    put32(out, 36 + 10 + dataBytes);
    out.write("WAVE", 4);
    out.write("LIST", 4);  // a chunk to skip before the format
    put32(out, 2);
    out.write("ab", 2);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, byteRate / 2);
    put32(out, byteRate);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    out.write(std::string(dataBytes, '\0').data(), dataBytes);
}

TEST(AudioClipTest, TheLengthOfAWavFile) {
    Testing::TempDir dir;
    WriteWav(dir / "tone.wav", 16000, 8000);
    // 8000 data bytes at 16000 bytes a second last 0.5 seconds.
    EXPECT_FLOAT_EQ(AudioClip::WavLength(dir / "tone.wav"), 0.5f);
    std::ofstream(dir / "noise.wav") << "not a sound";
    EXPECT_EQ(AudioClip::WavLength(dir / "noise.wav"), 0);
    EXPECT_EQ(AudioClip::WavLength(dir / "missing.wav"), 0);
    EXPECT_EQ(AudioClip::Load("Ondara/Sounds/no such clip").length, 0);
}

}  // namespace
