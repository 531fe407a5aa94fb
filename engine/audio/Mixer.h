#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/SoftLimiter.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class AudioClip;

/// Which clock a voice plays on: game time (slowed by the time scale, stopped while the game is
/// paused) or real time (menus and panels).
enum class AudioClock : uint8_t { Game, Real };
/// Effects and music have gains of their own, so music can be switched off alone.
enum class AudioBus : uint8_t { Effects, Music };

struct VoiceParams {
    float volume = 1.0f;
    /// 1 plays the clip at its own speed; 2 an octave up and twice as fast.
    float pitch = 1.0f;
    /// -1 left, 0 centre, 1 right.
    float pan = 0.0f;
    AudioClock clock = AudioClock::Game;
    AudioBus bus = AudioBus::Effects;
    /// Seconds of the voice's clock before it starts.
    float delay = 0.0f;
};

/// What the game's thread asks of the mixer. Plain data: it crosses threads by copy.
struct MixerCommand {
    enum class Kind : uint8_t {
        Play,
        Stop,
        StopAll,
        SetVolume,
        SetPitch,
        SetGameRate,
        SetBusGain,
        SetMasterGain
    };
    Kind kind = Kind::Play;
    uint32_t voice = 0;
    const AudioClip* clip = nullptr;
    VoiceParams params;
    /// Volume, pitch, rate or gain, as the kind says.
    float value = 0.0f;
    AudioBus bus = AudioBus::Effects;
};

/// The software mixer: a fixed budget of voices summed into a stereo buffer, through bus and
/// master gains and a soft limiter, with no device of its own (the device's callback, a recorder or
/// a test calls Render).
///
/// Threads: Post is called by one thread only (the game's frame thread), Render by one other (the
/// audio callback) or by the same one. They meet only in a lock-free command queue, so the callback
/// never waits for the frame. Clips must outlive every voice that plays them.
///
/// Every start, stop, steal, pause and gain change is a short linear fade, so nothing clicks. When a
/// play finds the budget full, the quietest effect voice (the oldest among equals) is stolen: it
/// fades out in a slot set aside for fading voices while the new one starts.
class Mixer {
public:
    static constexpr int kDefaultVoiceBudget = 32;
    static constexpr int kFadingSlots = 8;
    static constexpr float kStartFadeSeconds = 0.003f;
    static constexpr float kStopFadeSeconds = 0.012f;
    static constexpr float kStealFadeSeconds = 0.008f;
    static constexpr float kPauseFadeSeconds = 0.01f;
    static constexpr float kGainFadeSeconds = 0.05f;
    /// Render works in blocks of at most this many frames (its scratch is allocated once).
    static constexpr int kMaxBlock = 1024;
    static constexpr size_t kQueueCapacity = 1024;

    explicit Mixer(int sampleRate, int voiceBudget = kDefaultVoiceBudget);

    /// Game thread. False when the queue is full and the command was dropped.
    bool Post(const MixerCommand& command) { return queue_.Push(command); }

    /// Audio thread: applies the posted commands, then writes frames of interleaved stereo.
    void Render(float* stereo, int frames);

    int sampleRate() const { return sampleRate_; }
    int voiceBudget() const { return budget_; }
    /// Audio thread (or a test between renders): voices sounding or waiting for their delay,
    /// fading ones included.
    int ActiveVoices() const;
    bool IsPlaying(uint32_t voice) const;
    uint64_t stolenCount() const { return stolen_; }
    float limiterGain() const { return limiter_.gain(); }

private:
    struct Voice {
        uint32_t id = 0;  // 0: free slot
        const AudioClip* clip = nullptr;
        double position = 0.0;
        double baseStep = 1.0;  // clip samples per output frame at pitch 1
        double delayFrames = 0.0;
        float pitch = 1.0f;
        float volume = 0.0f;
        float targetVolume = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
        float envelope = 0.0f;
        float envelopeStep = 0.0f;  // per frame; negative while fading out
        bool releasing = false;     // fading out, then freed; not counted in the budget
        AudioClock clock = AudioClock::Game;
        AudioBus bus = AudioBus::Effects;
        uint64_t serial = 0;
    };

    struct Ramp {
        float value = 1.0f;
        float target = 1.0f;
        float step = 0.0f;
        void Set(float to, float frames);
        float Next();
    };

    void Apply(const MixerCommand& command);
    void Start(const MixerCommand& command);
    void Release(Voice& voice, float seconds);
    Voice* Find(uint32_t id);
    Voice* FreeSlot();
    void RenderBlock(float* stereo, int frames);
    void RenderVoice(Voice& voice, int frames);

    int sampleRate_;
    int budget_;
    SpscQueue<MixerCommand, kQueueCapacity> queue_;
    std::vector<Voice> voices_;
    uint64_t serial_ = 0;
    uint64_t stolen_ = 0;
    float gameRate_ = 1.0f;
    float lastRunningRate_ = 1.0f;  // the game clock runs on at this rate while its pause fades
    Ramp gameGain_;
    bool gameHeld_ = false;  // the game clock is paused and its fade is over
    std::array<Ramp, 2> busGain_;
    Ramp masterGain_;
    SoftLimiter limiter_;
    std::vector<float> gameGainScratch_;
    std::array<std::vector<float>, 2> busScratch_;
};

}  // namespace engine
