/*
 * Exercises the engine's audio from a play request down to rendered samples, a recorded file and a
 * failed device opening. The mixing tests take the mixer from UseOwnMixing, start voices built by
 * Side from Tone's clip, and measure what comes out with Next, so the test itself decides when
 * sound is rendered. The other tests render nothing themselves and check counters, the written
 * file or the log. Each test builds its own scene, so no voice or switch carries over from one to
 * another.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "support/SceneHarness.h"

namespace {

using engine::Audio;
using engine::AudioBus;
using engine::AudioClock;

constexpr float kFrame = 1.0f / 60.0f;

// A tenth of a second of a 500 Hz sine peaking at 0.5. The 4800 samples hold exactly 50 cycles of
// 96 samples, so a looping clip repeats without a click at the seam.
std::shared_ptr<const engine::AudioClip> Tone(bool loops = true) {
    std::vector<float> samples(4800);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(6.2831853f * 500.0f * static_cast<float>(i) / 48000.0f);
    return std::make_shared<engine::AudioClip>("tone", 48000, samples, loops);
}

/// Left and right peaks of the next block the mixer renders.
struct Peaks {
    float left = 0.0f;
    float right = 0.0f;
};
// Rendering moves the mixer on, so two calls measure two successive blocks. Samples are
// interleaved, left at 2i and right at 2i + 1. With 960 frames or fewer nothing is measured and
// both peaks stay 0.
Peaks Next(engine::Mixer& mixer, int frames = 4800) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    mixer.Render(out.data(), frames);
    Peaks p;
    // The first 20 ms are left to the fades.
    for (int i = 960; i < frames; ++i) {
        p.left = std::max(p.left, std::abs(out[2 * static_cast<size_t>(i)]));
        p.right = std::max(p.right, std::abs(out[2 * static_cast<size_t>(i) + 1]));
    }
    return p;
}

// Panning one voice to -1 and another to 1 lets a single stereo block tell them apart by side.
engine::VoiceParams Side(AudioClock clock, float pan, AudioBus bus = AudioBus::Effects) {
    engine::VoiceParams p;
    p.clock = clock;
    p.pan = pan;
    p.bus = bus;
    return p;
}

// The game-clock voice sits on the left and the real-time one on the right. Both loop, since the
// same two voices must sound through every case.
TEST(AudioSystem, TheGameClockFollowsTheTimeScaleAndTheScenesPauseRealTimeDoesNot) {
    engine::Scene scene;
    Audio& audio = scene.System<Audio>();
    engine::Mixer& mixer = audio.UseOwnMixing();
    auto tone = Tone();
    audio.Play(tone, Side(AudioClock::Game, -1.0f));
    audio.Play(tone, Side(AudioClock::Real, 1.0f));
    scene.Tick(kFrame);
    Peaks playing = Next(mixer);
    EXPECT_GT(playing.left, 0.3f);
    EXPECT_GT(playing.right, 0.3f);

    struct Case {
        const char* what;
        float scale;
        bool paused;
        bool gameHeard;
    };
    // The order matters: each case starts from the state the last one left, so the second and
    // fourth also show that the game voice comes back after being silenced.
    for (const Case& c : {Case{"stopped time", 0.0f, false, false}, Case{"running again", 1.0f, false, true},
                          Case{"paused at full speed", 1.0f, true, false},
                          Case{"unpaused in slow motion", 0.2f, false, true}}) {
        SCOPED_TRACE(c.what);
        scene.time().SetTimeScale(c.scale);
        scene.SetPaused(c.paused);
        scene.Tick(kFrame);  // a frame sends the scale, a paused frame the pause
        const Peaks p = Next(mixer);
        EXPECT_EQ(p.left > 0.1f, c.gameHeard) << p.left;
        EXPECT_GT(p.right, 0.3f) << "real time plays on";
    }
}

TEST(AudioSystem, TheSwitchesRefuseNewVoicesAndSilenceTheOldOnes) {
    engine::Scene scene;
    Audio& audio = scene.System<Audio>();
    engine::Mixer& mixer = audio.UseOwnMixing();
    auto tone = Tone();
    int changes = 0;
    audio.audibleChanged.Subscribe([&changes] { ++changes; });

    audio.Play(tone, Side(AudioClock::Real, -1.0f));
    // Play returns 0 for a refused voice, so a nonzero id here shows that music was accepted
    // before its bus is switched off.
    const uint32_t music = audio.Play(tone, Side(AudioClock::Real, 1.0f, AudioBus::Music));
    EXPECT_NE(music, 0u);
    audio.SetBusEnabled(AudioBus::Music, false);
    EXPECT_EQ(audio.Play(tone, Side(AudioClock::Real, 1.0f, AudioBus::Music)), 0u)
        << "music off refuses music";
    EXPECT_NE(audio.Play(tone, Side(AudioClock::Real, -1.0f)), 0u) << "but not effects";
    // This block's result is dropped, because the bus may still be fading in it; the next one is
    // measured.
    Next(mixer);  // the bus's fade
    Peaks p = Next(mixer);
    EXPECT_GT(p.left, 0.3f);
    EXPECT_LT(p.right, 0.01f) << "the music bus fades out";

    audio.SetEnabled(false);
    EXPECT_EQ(audio.Play(tone, Side(AudioClock::Real, -1.0f)), 0u);
    p = Next(mixer);
    EXPECT_EQ(p.left, 0.0f);
    // Switching everything off ends the voices rather than just muting them.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    audio.SetEnabled(false);  // no change, no event
    EXPECT_EQ(changes, 2);

    audio.SetEnabled(true);
    audio.SetBusEnabled(AudioBus::Music, true);
    // Four real changes: music off, all off, all on, music on. The repeated switch-off adds none.
    EXPECT_EQ(changes, 4);
    // Of five plays, the music after its bus went off and the effect after everything went off
    // were refused, which leaves three.
    EXPECT_EQ(audio.recentPlays().size(), 3u) << "refused plays are not counted";
}

TEST(AudioSystem, WithoutOutputNothingIsMixedButPlaysAreCountedAndTheLatestKept) {
    engine::Scene scene;
    Audio& audio = scene.System<Audio>();
    auto tone = Tone();
    for (int i = 0; i < 2000; ++i) {
        engine::VoiceParams params = Side(AudioClock::Game, 0.0f);
        // The pitch serves as a serial number, so the kept entries show which plays survived: the
        // newest must be 1999.
        params.pitch = static_cast<float>(i);
        audio.Play(tone, params);
    }
    EXPECT_FALSE(audio.mixing());
    EXPECT_EQ(audio.playCount(), 2000u);
    EXPECT_EQ(audio.droppedCommands(), 0u) << "no queue fills up when nothing drains it";
    const auto& recent = audio.recentPlays();
    ASSERT_EQ(recent.size(), Audio::kRecentPlays);
    for (size_t i = 0; i < recent.size(); ++i)
        EXPECT_EQ(recent[i].pitch, static_cast<float>(2000 - Audio::kRecentPlays + i)) << "oldest first";
}

TEST(AudioSystem, ARecordingHoldsTheFramesRealTimeAndAValidHeader) {
    const auto path = std::filesystem::temp_directory_path() / "wallop-audio-system-test.wav";
    {
        // The scene's block ends before the file is read, so the checks below see the recording as
        // it was left when the scene went away.
        engine::Scene scene;
        Audio& audio = scene.System<Audio>();
        std::string error;
        ASSERT_TRUE(audio.RecordTo(path, error)) << error;
        audio.Play(Tone(false), Side(AudioClock::Game, 0.0f));
        scene.time().SetTimeScale(0.5f);  // slow motion does not shorten the recording
        for (int i = 0; i < 30; ++i) scene.Tick(kFrame);
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // Guards the fixed offsets read below: the sample rate at 24 and the data size at 40 lie
    // within a 44-byte header.
    ASSERT_GE(bytes.size(), 44u);
    // Reads four bytes, lowest first. The cast to uint8_t comes first because char may be signed:
    // the low byte of 48000, 0x80, would otherwise widen to 0xFFFFFF80 and spoil the upper bytes.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(u32(24), 48000u);
    const uint32_t data = u32(40);
    EXPECT_EQ(data, bytes.size() - 44);
    // A frame is 4 bytes, two channels of 16 bits. Thirty ticks of 1/60 s give 24000 frames, or
    // 96000 bytes; at the halved time scale, game time would give only 12000 frames.
    EXPECT_NEAR(static_cast<double>(data) / 4.0, 30 * 48000.0 / 60.0, 2.0) << "half a second of real time";
    bool heard = false;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) heard |= bytes[i] != 0 || bytes[i + 1] != 0;
    EXPECT_TRUE(heard);
}

// A refused recording must also leave mixing off, not half started.
TEST(AudioSystem, ARecordingThatCannotBeWrittenSaysWhere) {
    engine::Scene scene;
    std::string error;
    EXPECT_FALSE(scene.System<Audio>().RecordTo("/nonexistent-folder/mix.wav", error));
    EXPECT_NE(error.find("/nonexistent-folder/mix.wav"), std::string::npos) << error;
    EXPECT_FALSE(scene.System<Audio>().mixing());
}

}  // namespace

namespace {

TEST(AudioSystem, AnOutputWaitingForThePressOpensAtItAndAMachineWithoutOneSaysSoOnce) {
    // No driver by this name: whatever the machine has, no device opens.
    setenv("SDL_AUDIODRIVER", "wallop-no-such-driver", 1);
    {
        testing_support::SceneHarness h(kFrame);
        Audio& audio = h.scene().System<Audio>();
        audio.OpenDeviceAtFirstPress();
        EXPECT_TRUE(audio.hasOutput()) << "worth making sounds for";
        EXPECT_FALSE(audio.mixing());
        h.Step(3);
        EXPECT_EQ(h.log().Count("Audio:"), 0u) << "nothing is tried before a press";
        // The second press shows that a failed opening is not tried again.
        for (int i = 0; i < 2; ++i) {
            h.PointerDown({10, 10});
            h.Step();
            h.PointerUp({10, 10});
            h.Step();
        }
        EXPECT_FALSE(audio.mixing());
        EXPECT_FALSE(audio.hasOutput());
        EXPECT_EQ(h.log().Count("playing silently"), 1u) << "one line, one try";
    }
    // The variable belongs to the whole process, so it is cleared for the tests that run later.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
