/*
 * Posts voice commands to a mixer, renders blocks of stereo samples and checks the numbers that
 * come out. The clips are generated with known contents, so an expected level can be worked out by
 * hand from sample value, volume and pan. The fixture numbers the voices and keeps their clips
 * alive, and a later Render call carries on where the one before it stopped. State such as
 * IsPlaying is asked for after at least one frame has been rendered since the last command.
 * Smoothness is checked by bounding the step between neighbouring frames.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftLimiter.h"

namespace {

using engine::AudioClip;
using engine::AudioClock;
using engine::Mixer;
using engine::MixerCommand;
using engine::VoiceParams;

constexpr int kRate = 48000;

// The sample count is seconds times rate, cut to a whole number: 0.05 s gives 2400 samples. With a
// steady value, the output level is simply value times volume times pan gain.
std::shared_ptr<AudioClip> Constant(float value, float seconds = 1.0f, bool loops = false) {
    return std::make_shared<AudioClip>(
        "constant", kRate, std::vector<float>(static_cast<size_t>(seconds * kRate), value), loops);
}

/// A clip whose value is its own position: it shows how far a voice has played.
std::shared_ptr<AudioClip> Ramp(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    // A 2 s ramp has 96000 samples, so an output of 0.05 at unity gain means the voice has reached
    // sample 4800.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i) / static_cast<float>(samples.size());
    return std::make_shared<AudioClip>("ramp", kRate, samples);
}

std::shared_ptr<AudioClip> Noise(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    uint32_t state = 12345;
    for (float& s : samples) {
        // The fixed seed and wrapping 32-bit arithmetic give the same noise on each run, so a
        // failure can be repeated. The sign comes from the top bit because the low bits of such a
        // generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        s = (state >> 31) ? 1.0f : -1.0f;  // full-scale square noise, the worst a clip can be
    }
    return std::make_shared<AudioClip>("noise", kRate, samples);
}

// Samples are interleaved, left then right, so frame 3 sits at indices 6 and 7. The accessors do
// not check their argument, which must be below frames().
struct Rendered {
    std::vector<float> stereo;
    float Left(int frame) const { return stereo[2 * static_cast<size_t>(frame)]; }
    float Right(int frame) const { return stereo[2 * static_cast<size_t>(frame) + 1]; }
    int frames() const { return static_cast<int>(stereo.size() / 2); }
    float Peak() const {
        float peak = 0.0f;
        // A NaN compares false and leaves the peak as it was, so finiteness needs its own check.
        for (float s : stereo) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

// Moves the mixer on by the given number of frames, which lets a test post its next command at a
// known frame.
Rendered Render(Mixer& mixer, int frames) {
    Rendered out;
    out.stereo.resize(2 * static_cast<size_t>(frames));
    mixer.Render(out.stereo.data(), frames);
    return out;
}

class MixerTest : public ::testing::Test {
protected:
    // Voice numbers start at 1 and rise with each call, which leaves 0 for commands that address
    // no voice.
    uint32_t Play(const std::shared_ptr<AudioClip>& clip, VoiceParams params = {}) {
        MixerCommand command;
        command.kind = MixerCommand::Kind::Play;
        command.voice = ++lastVoice;
        command.clip = clip.get();
        command.params = params;
        EXPECT_TRUE(mixer.Post(command));
        clips.push_back(clip);  // the mixer reads clips it does not own
        return lastVoice;
    }
    void Send(MixerCommand::Kind kind, float value, uint32_t voice = 0) {
        MixerCommand command;
        command.kind = kind;
        command.value = value;
        command.voice = voice;
        EXPECT_TRUE(mixer.Post(command));
    }
    static VoiceParams At(float volume, float pan = 0.0f, AudioClock clock = AudioClock::Game) {
        VoiceParams p;
        p.volume = volume;
        p.pan = pan;
        p.clock = clock;
        return p;
    }

    // Declared before the mixer and so destroyed after it, which keeps the raw clip pointers valid
    // for the mixer's whole life.
    std::vector<std::shared_ptr<AudioClip>> clips;
    // A budget of four is small enough for a fifth voice to force a steal.
    Mixer mixer{kRate, 4};
    uint32_t lastVoice = 0;
};

// Four 16-bit steps, about 0.00012, leave room for the rounding of several voices added together.
constexpr float kQuantum = 1.0f / 32767.0f * 4.0f;  // clips are 16-bit
const float kHardLeft = std::sqrt(2.0f);            // equal power, unity in the centre

TEST_F(MixerTest, LevelsAddAfterAShortFadeIn) {
    auto clip = Constant(0.25f);
    Play(clip, At(1.0f));
    Play(clip, At(0.5f));
    const Rendered out = Render(mixer, 2000);
    // The start fades in over a few milliseconds, no jump from silence.
    EXPECT_LT(out.Left(0), 0.01f);
    // 144 frames are 3 ms. A quiet first sample alone would still allow a jump on the second, so
    // the steps are bounded too.
    for (int i = 1; i < 144; ++i) EXPECT_LE(std::abs(out.Left(i) - out.Left(i - 1)), 0.01f) << i;
    // 0.25 at volume 1 plus 0.25 at volume 0.5 gives 0.375. Frame 1000 is about 21 ms in, past the
    // fade.
    EXPECT_NEAR(out.Left(1000), 0.375f, kQuantum);
    EXPECT_NEAR(out.Right(1000), 0.375f, kQuantum);
}

TEST_F(MixerTest, PanSplitsAVoiceBetweenTheSides) {
    Play(Constant(0.25f), At(1.0f, -1.0f));
    const Rendered out = Render(mixer, 1000);
    EXPECT_NEAR(out.Left(900), 0.25f * kHardLeft, kQuantum);
    EXPECT_NEAR(out.Right(900), 0.0f, 1e-6f);
}

TEST_F(MixerTest, ManyLoudVoicesAreLimitedBelowFullScaleWithoutSilencingThem) {
    Mixer crowd(kRate, 32);
    auto clip = Constant(0.5f);
    // The kind is left at its default, which has to be Play for these voices to sound. There is
    // room for 32, so none of the 20 is stolen.
    for (uint32_t v = 1; v <= 20; ++v) {
        MixerCommand play;
        play.voice = v;
        play.clip = clip.get();
        crowd.Post(play);
    }
    const Rendered out = Render(crowd, 24000);
    EXPECT_LE(out.Peak(), 1.0f);
    // Once the limiter has caught the first peak it holds the mix near its threshold.
    EXPECT_NEAR(out.Left(20000), engine::SoftLimiter::kThreshold, 0.01f);
    // Twenty voices at 0.5 add up to 10, so bringing the mix under full scale takes a gain below a
    // tenth.
    EXPECT_LT(crowd.limiterGain(), 0.1f);
}

TEST(MixerLimit, NoSampleExceedsFullScaleWhateverIsPlayed) {
    auto noise = Noise(0.5f);
    for (int voices : {1, 2, 8, 32}) {
        for (float master : {0.5f, 1.0f, 4.0f}) {
            Mixer mixer(kRate, 32);
            MixerCommand gain;
            gain.kind = MixerCommand::Kind::SetMasterGain;
            gain.value = master;
            mixer.Post(gain);
            for (int v = 1; v <= voices; ++v) {
                MixerCommand play;
                play.voice = static_cast<uint32_t>(v);
                play.clip = noise.get();
                // Even one voice at master 0.5 asks for 4 times 1.414 times 0.5, about 2.8, so
                // each combination needs limiting.
                play.params.volume = 4.0f;
                play.params.pan = v % 2 ? -1.0f : 1.0f;
                // Voices start 48 frames apart, so copies of the same noise do not line up sample
                // for sample.
                play.params.delay = 0.001f * static_cast<float>(v);
                mixer.Post(play);
            }
            const Rendered out = Render(mixer, 24000);
            EXPECT_LE(out.Peak(), 1.0f) << voices << " voices, master " << master;
            // Silence would satisfy the upper bound, so the mix must also stay loud.
            EXPECT_GT(out.Peak(), 0.5f) << voices << " voices, master " << master;
        }
    }
}

TEST(MixerLimit, TheKneeLeavesQuietSamplesAloneAndNeverPassesFullScale) {
    // Exact equality is meant: below the knee a sample passes through without even a rounding
    // error.
    EXPECT_EQ(engine::SoftLimiter::Knee(0.5f), 0.5f);
    EXPECT_EQ(engine::SoftLimiter::Knee(-0.9f), -0.9f);
    float previous = 0.9f;
    for (float x : {0.95f, 1.0f, 1.5f, 3.0f, 100.0f, 1e30f}) {
        const float y = engine::SoftLimiter::Knee(x);
        EXPECT_LE(y, 1.0f) << x;
        // Equal results are allowed because very large inputs can round to the same float near 1.
        EXPECT_GE(y, previous) << x;  // still rising: louder stays louder
        EXPECT_EQ(engine::SoftLimiter::Knee(-x), -y);
        previous = y;
    }
    EXPECT_EQ(engine::SoftLimiter::Knee(std::nanf("")), 0.0f);
}

TEST_F(MixerTest, AFullBudgetStealsTheQuietestVoiceWhichFadesOut) {
    const uint32_t loud = Play(Constant(0.2f), At(1.0f, -1.0f));
    const uint32_t quiet = Play(Constant(0.2f), At(0.25f, 1.0f));  // alone on the right
    Play(Constant(0.2f), At(1.0f, -1.0f));
    Play(Constant(0.2f), At(0.9f, -1.0f));
    Render(mixer, 1000);
    // The quiet voice gives 0.2 times 0.25 times 1.414, about 0.071. With the other voices hard
    // left, the right channel follows this voice alone.
    ASSERT_NEAR(Render(mixer, 1).Right(0), 0.05f * kHardLeft, kQuantum);

    // At 0.6 the newcomer is louder than the quiet voice's 0.25, and it is panned left so that it
    // cannot hide the fade on the right.
    const uint32_t newcomer = Play(Constant(0.2f), At(0.6f, -1.0f));
    const Rendered out = Render(mixer, 1000);
    EXPECT_EQ(mixer.stolenCount(), 1u);
    // The stolen voice does not vanish between two samples: it fades over some milliseconds.
    EXPECT_GT(out.Right(0), 0.04f * kHardLeft);
    for (int i = 1; i < out.frames(); ++i) {
        EXPECT_LE(out.Right(i), out.Right(i - 1) + 1e-6f) << i;
        // At 0.001 a frame, falling from 0.071 takes at least 71 frames.
        EXPECT_LE(out.Right(i - 1) - out.Right(i), 0.001f) << i;
    }
    const int fade = static_cast<int>(Mixer::kStealFadeSeconds * kRate);
    EXPECT_GT(out.Right(fade / 2), 0.01f);
    // Ten frames of slack cover rounding of the fade length; after that the silence must be exact.
    EXPECT_EQ(out.Right(fade + 10), 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(quiet));
    EXPECT_TRUE(mixer.IsPlaying(loud));
    EXPECT_TRUE(mixer.IsPlaying(newcomer));
}

TEST_F(MixerTest, AmongEquallyLoudVoicesTheOldestIsStolen) {
    auto clip = Constant(0.1f);
    std::vector<uint32_t> voices;
    for (int i = 0; i < 4; ++i) voices.push_back(Play(clip, At(0.5f)));
    Render(mixer, 500);
    // With volumes equal, age decides, and voices[0] was posted first.
    Play(clip, At(0.5f));
    Render(mixer, 1000);
    EXPECT_FALSE(mixer.IsPlaying(voices[0]));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(mixer.IsPlaying(voices[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(mixer.ActiveVoices(), 4);
}

TEST_F(MixerTest, StopFadesOutAndFreesTheVoice) {
    const uint32_t voice = Play(Constant(0.5f), At(1.0f));
    Render(mixer, 1000);
    // The clip lasts 48000 frames and the test renders 3000, so the silence at the end comes from
    // the stop and not from the clip running out.
    Send(MixerCommand::Kind::Stop, 0.0f, voice);
    const Rendered out = Render(mixer, 2000);
    EXPECT_GT(out.Left(0), 0.45f);
    for (int i = 1; i < out.frames(); ++i) EXPECT_LE(std::abs(out.Left(i) - out.Left(i - 1)), 0.01f) << i;
    EXPECT_EQ(out.Left(1999), 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(MixerTest, AClipThatEndsLoudStillEndsWithoutAJump) {
    // The clip is 2400 frames long, so it ends inside the block. Cutting it off at 0.8 would be a
    // step 80 times the bound.
    Play(Constant(0.8f, 0.05f), At(1.0f));
    const Rendered out = Render(mixer, 4000);
    for (int i = 1; i < out.frames(); ++i) EXPECT_LE(std::abs(out.Left(i) - out.Left(i - 1)), 0.01f) << i;
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(MixerTest, PausedGameTimeStopsGameVoicesAndTheyResumeWhereTheyWere) {
    // Game voice on the left, real-time voice on the right.
    Play(Ramp(2.0f), At(1.0f, -1.0f, AudioClock::Game));
    Play(Constant(0.3f, 2.0f), At(1.0f, 1.0f, AudioClock::Real));
    Render(mixer, 4800);
    const float beforePause = Render(mixer, 1).Left(0) / kHardLeft;  // 4801 frames in

    Send(MixerCommand::Kind::SetGameRate, 0.0f);
    const Rendered paused = Render(mixer, 9600);
    const int fade = static_cast<int>(Mixer::kPauseFadeSeconds * kRate);
    for (int i = 1; i < fade + 10; ++i) EXPECT_LE(std::abs(paused.Left(i) - paused.Left(i - 1)), 0.01f) << i;
    // ASSERT ends the test at the first bad frame, where EXPECT could report thousands.
    for (int i = fade + 1; i < paused.frames(); ++i) ASSERT_EQ(paused.Left(i), 0.0f) << i;
    EXPECT_NEAR(paused.Right(9000), 0.3f * kHardLeft, kQuantum);  // real time plays on

    Send(MixerCommand::Kind::SetGameRate, 1.0f);
    const Rendered resumed = Render(mixer, 4800);
    // It picks up where the pause's fade left it: a fade's worth past the pause, not 0.2 s later.
    const float expected = (4801.0f + static_cast<float>(fade) + 4000.0f) / (2.0f * kRate);
    // The tolerance is 192 samples of the 96000 in the ramp. Had the voice moved on through the
    // 9600 paused frames, it would read 0.1 too high.
    EXPECT_NEAR(resumed.Left(4000) / kHardLeft, expected, 0.002f);
    EXPECT_GT(resumed.Left(4000) / kHardLeft, beforePause);
}

TEST_F(MixerTest, SlowMotionPlaysGameVoicesSlowerAndRealTimeVoicesAtTheirSpeed) {
    Send(MixerCommand::Kind::SetGameRate, 0.25f);
    Play(Ramp(1.0f), At(1.0f, -1.0f, AudioClock::Game));
    Play(Ramp(1.0f), At(1.0f, 1.0f, AudioClock::Real));
    const Rendered out = Render(mixer, 4800);
    // 4800 frames at a quarter speed cover 1200 samples of the 48000, so the ramp reads 0.025,
    // against 0.1 for the real-time voice.
    EXPECT_NEAR(out.Left(4799) / kHardLeft, 0.25f * 4800.0f / kRate, 0.001f);
    EXPECT_NEAR(out.Right(4799) / kHardLeft, 4800.0f / kRate, 0.001f);
}

TEST_F(MixerTest, ADelayedVoiceWaitsOnItsOwnClock) {
    Send(MixerCommand::Kind::SetGameRate, 0.5f);
    VoiceParams game = At(1.0f, -1.0f, AudioClock::Game);
    game.delay = 0.05f;  // 0.1 s of real time at half speed
    VoiceParams real = At(1.0f, 1.0f, AudioClock::Real);
    real.delay = 0.05f;
    Play(Constant(0.5f), game);
    Play(Constant(0.5f), real);
    const Rendered out = Render(mixer, 7200);
    // The real-time voice is due at frame 2400 and the game voice at 4800. Each is checked ten
    // frames before its start and 300 after it, when 0.5 times 1.414 has had time to fade in past
    // 0.5.
    EXPECT_EQ(out.Right(2390), 0.0f);
    EXPECT_GT(out.Right(2400 + 300), 0.5f);
    EXPECT_EQ(out.Left(4790), 0.0f);
    EXPECT_GT(out.Left(4800 + 300), 0.5f);
}

TEST_F(MixerTest, AVoiceStoppedWhileItWaitsIsNeverHeardAndFreesItsSlotAtOnce) {
    VoiceParams later = At(1.0f);
    later.delay = 0.05f;
    const uint32_t voice = Play(Constant(0.5f), later);
    Render(mixer, 480);
    Send(MixerCommand::Kind::Stop, 0.0f, voice);
    // One frame is enough for the mixer to take the stop, at frame 481 of a 2400-frame delay.
    Render(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "its slot is free long before its delay is over";
    // This block runs well past frame 2400, where the voice would have started.
    EXPECT_EQ(Render(mixer, 4800).Peak(), 0.0f);
}

TEST_F(MixerTest, VolumeChangesGlideAndALoopPlaysUntilStopped) {
    const uint32_t voice = Play(Constant(0.5f, 0.01f, /*loops*/ true), At(1.0f));
    // The clip holds 480 samples, so this plays it 100 times over.
    Render(mixer, 48000);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Send(MixerCommand::Kind::SetVolume, 0.2f, voice);
    const Rendered out = Render(mixer, 4800);
    // The level goes from 0.5 to 0.1, which at this bound takes at least 400 frames.
    for (int i = 1; i < out.frames(); ++i) EXPECT_LE(std::abs(out.Left(i) - out.Left(i - 1)), 0.001f) << i;
    EXPECT_NEAR(out.Left(4799), 0.1f, kQuantum);
}

TEST_F(MixerTest, BadValuesFromTheGameNeverReachTheOutput) {
    VoiceParams bad;
    bad.volume = std::nanf("");
    bad.pitch = -3.0f;
    bad.pan = std::numeric_limits<float>::infinity();
    Play(Constant(0.5f), bad);
    Send(MixerCommand::Kind::SetGameRate, std::nanf(""));
    // The rate ends at 1, so game time runs while the voice with the bad parameters is rendered.
    Send(MixerCommand::Kind::SetGameRate, 1.0f);
    const Rendered out = Render(mixer, 4800);
    for (float s : out.stereo) ASSERT_TRUE(std::isfinite(s));
}

}  // namespace
