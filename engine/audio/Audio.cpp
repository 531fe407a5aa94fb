/*
 * Turns the game's sound calls into MixerCommands and posts them to the mixer it owns. Send
 * discards commands until StartMixing has run, which happens when a device opens, a recording
 * starts or a caller takes over rendering. Switches and volumes are therefore also remembered
 * here, and StartMixing replays them. The two frame hooks keep the mixer's game rate in step with
 * the scene, and AfterUpdate renders the audio a recording is owed.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Audio::Audio(Scene& scene) : SceneSystem(scene), mixer_(kSampleRate) {}

// The device goes first: its callback must be over before the mixer it reads is.
Audio::~Audio() {
    device_.reset();
    recording_.reset();
}

bool Audio::OpenDevice() {
#ifdef __EMSCRIPTEN__
    OpenDeviceAtFirstPress();
    return true;
#else
    // A repeated call keeps the device that is already open; after a failure, the next call tries
    // again.
    if (!device_) device_ = AudioDevice::Open(mixer_);
    if (device_) StartMixing();
    return device_ != nullptr;
#endif
}

void Audio::BeforeUpdate() {
    SendGameRate();
    if (!deviceAtPress_ || !scene_.input().pointerWentDown()) return;
    // Cleared before the attempt, so a failed open is not retried at later presses and hasOutput()
    // stops counting on it.
    deviceAtPress_ = false;
    device_ = AudioDevice::Open(mixer_);
    if (!device_) return;
    StartMixing();
    audibleChanged.Raise();  // loops started before the press start now
}

bool Audio::RecordTo(const std::filesystem::path& path, std::string& error) {
    auto writer = std::make_unique<WavWriter>(path, kSampleRate, error);
    if (!writer->isOpen()) return false;
    // The member is replaced only once the new file is open, so a failed call leaves a running
    // recording as it was.
    recording_ = std::move(writer);
    recordBuffer_.resize(2 * static_cast<size_t>(Mixer::kMaxBlock));
    StartMixing();
    return true;
}

Mixer& Audio::UseOwnMixing() {
    StartMixing();
    return mixer_;
}

void Audio::StartMixing() {
    if (mixing_) return;
    // Must be set before the calls below, since Send drops everything while it is false.
    mixing_ = true;
    // What was switched before there was anything to mix reaches the mixer now.
    SetMasterVolume(masterVolume_);
    for (AudioBus bus : {AudioBus::Effects, AudioBus::Music}) SendBusGain(bus);
    // 1 is the rate a new mixer starts with. If the scene was paused earlier, 0 was already noted
    // as sent although Send dropped it; the reset makes the next call post it.
    sentGameRate_ = 1.0f;
    SendGameRate();
}

// A disabled bus is only turned down to gain 0: its voices keep advancing in the mixer, while Play
// refuses new ones.
void Audio::SendBusGain(AudioBus bus) {
    MixerCommand command;
    command.kind = MixerCommand::Kind::SetBusGain;
    command.bus = bus;
    command.value = busEnabled(bus) ? 1.0f : 0.0f;
    Send(command);
}

void Audio::Send(const MixerCommand& command) {
    if (!mixing_) return;
    if (mixer_.Post(command)) return;
    // Logs the 1st, 257th, 513th dropped command and so on, so a full queue does not flood the
    // log.
    if (dropped_++ % 256 == 0) Log::Warning("Audio: the mixer's queue is full; commands are being dropped");
}

// Commands and voices hold raw clip pointers, so a clip is held from its first play until this
// system is destroyed, once however often it plays.
void Audio::Keep(const std::shared_ptr<const AudioClip>& clip) {
    if (std::find(kept_.begin(), kept_.end(), clip) == kept_.end()) kept_.push_back(clip);
}

uint32_t Audio::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
    if (!clip || !enabled_ || !busEnabled(params.bus)) return 0;
    Keep(clip);
    SendGameRate();  // a scale set this frame reaches the mixer before the sound it affects
    // 0 means "no voice", so the id skips it when the counter wraps.
    if (++nextVoice_ == 0) ++nextVoice_;
    MixerCommand command;
    command.kind = MixerCommand::Kind::Play;
    command.voice = nextVoice_;
    command.clip = clip.get();
    command.params = params;
    Send(command);
    // Recorded even while nothing is mixing, so plays can be checked without output.
    recent_.push_back({clip.get(), params.clock, params.volume, params.pitch, scene_.time().frameCount()});
    ++playCount_;
    return nextVoice_;
}

void Audio::SendToVoice(MixerCommand::Kind kind, uint32_t voice, float value) {
    if (voice == 0) return;
    MixerCommand command;
    command.kind = kind;
    command.voice = voice;
    command.value = value;
    Send(command);
}

void Audio::Stop(uint32_t voice, float fadeSeconds) {
    // The mixer raises shorter fades to kStopFadeSeconds, so the default of 0 still fades for 12
    // ms.
    SendToVoice(MixerCommand::Kind::Stop, voice, fadeSeconds);
}

void Audio::SetVolume(uint32_t voice, float volume) {
    SendToVoice(MixerCommand::Kind::SetVolume, voice, volume);
}

void Audio::SetPitch(uint32_t voice, float pitch) {
    SendToVoice(MixerCommand::Kind::SetPitch, voice, pitch);
}

void Audio::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Updated before the event is raised, so a listener that calls Play from it meets the new
    // state.
    enabled_ = enabled;
    if (!enabled_) {
        MixerCommand command;
        command.kind = MixerCommand::Kind::StopAll;
        Send(command);
    }
    audibleChanged.Raise();
}

void Audio::SetBusEnabled(AudioBus bus, bool enabled) {
    if (busEnabled(bus) == enabled) return;
    busEnabled_[static_cast<size_t>(bus)] = enabled;
    SendBusGain(bus);
    audibleChanged.Raise();
}

void Audio::SetMasterVolume(float volume) {
    masterVolume_ = volume;
    MixerCommand command;
    command.kind = MixerCommand::Kind::SetMasterGain;
    command.value = volume;
    Send(command);
}

void Audio::SendGameRate() {
    const float rate = scene_.paused() ? 0.0f : scene_.time().timeScale();
    if (rate == sentGameRate_) return;
    sentGameRate_ = rate;
    MixerCommand command;
    command.kind = MixerCommand::Kind::SetGameRate;
    command.value = rate;
    Send(command);
}

void Audio::AfterUpdate() {
    SendGameRate();
    if (!recording_) return;
    // The fraction of a frame is carried over. A step of 1/144 s owes 333.33 frames: 333 are
    // written now, and the remainders add up to a whole frame by the third step.
    recordOwed_ += static_cast<double>(scene_.time().unscaledDeltaTime()) * kSampleRate;
    while (recordOwed_ >= 1.0) {
        // A long step is split to fit the buffer: 0.1 s is 4800 frames, rendered as four blocks of
        // 1024 and one of 704.
        const int frames = static_cast<int>(std::min<double>(recordOwed_, Mixer::kMaxBlock));
        mixer_.Render(recordBuffer_.data(), frames);
        recording_->Write(recordBuffer_.data(), frames);
        recordOwed_ -= frames;
    }
}

}  // namespace engine
