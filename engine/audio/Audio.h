#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Event.h"
#include "engine/core/FixedRing.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioClip;
class AudioDevice;
class WavWriter;

/// A play the game asked for and the mixer took: what a test or a log reads back.
struct AudioPlayRecord {
    const AudioClip* clip = nullptr;
    AudioClock clock = AudioClock::Game;
    float volume = 0.0f;
    float pitch = 0.0f;
    uint64_t frame = 0;
};

/// The scene's sound (scene.System<Audio>()): the game's side of the mixer. Plays, stops and
/// changes are posted as commands at once, so a sound starts with the next audio buffer after its
/// event; at each frame's start and after its updates the game clock's rate follows to the mixer:
/// the time scale, or 0 while the scene is paused. Game thread only.
///
/// Output: none until asked. Without output (headless runs, tests) voices are accounted for but
/// nothing is mixed; OpenDevice plays on the machine's output, or silently with one log line when
/// it has none; RecordTo mixes along the scene's real time into a WAV file instead.
class Audio final : public SceneSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr float kDefaultMasterVolume = 0.8f;
    /// Plays kept in recentPlays().
    static constexpr size_t kRecentPlays = 64;

    explicit Audio(Scene& scene);
    ~Audio() override;

    /// False (silent, one log line) when the machine has no output. A browser lets a page play
    /// only once its player has touched it: there the device opens at the first press, and this
    /// answers true.
    bool OpenDevice();
    /// Opens the device at the scene's first pointer press rather than now.
    void OpenDeviceAtFirstPress() { deviceAtPress_ = true; }
    /// Mixes every frame's real step into path. False with error set when it cannot be written.
    bool RecordTo(const std::filesystem::path& path, std::string& error);
    /// The mixer, fed by the caller's own Render calls (tests render buffers this way).
    Mixer& UseOwnMixing();

    /// The voice's id, or 0 when nothing plays (sound switched off, its bus switched off). The
    /// clip is kept alive as long as this system.
    uint32_t Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params = {});
    /// Fades the voice out; 0 or a finished voice is ignored.
    void Stop(uint32_t voice, float fadeSeconds = 0.0f);
    void SetVolume(uint32_t voice, float volume);
    void SetPitch(uint32_t voice, float pitch);

    /// The sound switch: off fades every voice out and refuses new ones.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// One bus alone (music): off fades it out and refuses its new voices.
    void SetBusEnabled(AudioBus bus, bool enabled);
    bool busEnabled(AudioBus bus) const { return busEnabled_[static_cast<size_t>(bus)]; }
    /// Raised when what can be heard changes (a switch, or the output opening late), so a looping
    /// voice can start again.
    Event<> audibleChanged;
    void SetMasterVolume(float volume);

    /// The latest plays taken, oldest first.
    const FixedRing<AudioPlayRecord, kRecentPlays>& recentPlays() const { return recent_; }
    uint64_t playCount() const { return playCount_; }
    /// Commands the mixer could not take (its queue full); each is logged once in a while.
    uint64_t droppedCommands() const { return dropped_; }
    bool mixing() const { return mixing_; }
    /// Mixing now, or once the first press opens the device: worth making real sounds for.
    bool hasOutput() const { return mixing_ || deviceAtPress_; }

    /// Sends a pause (paused frames run this hook too) and opens a device that waits for the
    /// first press.
    void BeforeUpdate() override;
    /// Sends the game clock's rate, and mixes the frame into the recording.
    void AfterUpdate() override;

private:
    void StartMixing();
    void Send(const MixerCommand& command);
    void SendBusGain(AudioBus bus);
    void SendToVoice(MixerCommand::Kind kind, uint32_t voice, float value);
    void SendGameRate();
    void Keep(const std::shared_ptr<const AudioClip>& clip);

    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<WavWriter> recording_;
    std::vector<float> recordBuffer_;
    double recordOwed_ = 0.0;
    std::vector<std::shared_ptr<const AudioClip>> kept_;
    FixedRing<AudioPlayRecord, kRecentPlays> recent_;
    uint64_t playCount_ = 0;
    uint64_t dropped_ = 0;
    uint32_t nextVoice_ = 0;
    float sentGameRate_ = 1.0f;
    float masterVolume_ = kDefaultMasterVolume;
    bool mixing_ = false;
    bool enabled_ = true;
    bool deviceAtPress_ = false;
    std::array<bool, 2> busEnabled_{true, true};
};

}  // namespace engine
