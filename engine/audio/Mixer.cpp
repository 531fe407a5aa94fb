/*
 * Renders voices into interleaved stereo, steered by commands from a queue. Render first applies
 * every waiting command, then works in blocks: each voice adds itself to the scratch buffer of its
 * bus, the buses are summed under their gains and the master gain, and the limiter runs last. A
 * voice slot is in use while its id is non-zero; a stopped or stolen voice keeps its slot until
 * its envelope reaches zero or the slot is needed. Voices, ramps and scratch belong to the
 * rendering side, and only the queue is shared with the posting thread.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// The finite check comes first because clamp would let NaN through. Callers pick the fallback:
// SetVolume and SetPitch pass the current value, so a bad number changes nothing.
float Sanitized(float value, float low, float high, float otherwise) {
    return std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
}

}  // namespace

// The step is measured from the current value, so a new target in mid-fade starts where the old
// fade had got to, without a jump. With no frames to fade over, the value moves at once.
void Mixer::Ramp::Set(float to, float frames) {
    target = to;
    step = frames > 0.0f ? std::abs(target - value) / frames : 0.0f;
    if (step == 0.0f) value = target;
}

float Mixer::Ramp::Next() {
    if (value != target) {
        // Clamping to the target makes the ramp end exactly on it; RenderBlock's comparison with 0
        // depends on that.
        value = value < target ? std::min(value + step, target) : std::max(value - step, target);
    }
    return value;
}

// Extra slots beyond the budget let stolen voices fade while their successors start: 40 slots for
// the default budget of 32. Each bus scratch holds two floats per frame of the largest block.
Mixer::Mixer(int sampleRate, int voiceBudget)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      budget_(std::max(voiceBudget, 1)),
      voices_(static_cast<size_t>(budget_ + kFadingSlots)),
      limiter_(sampleRate_),
      gameGainScratch_(kMaxBlock) {
    for (auto& bus : busScratch_) bus.resize(2 * kMaxBlock);
}

int Mixer::ActiveVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

bool Mixer::IsPlaying(uint32_t voice) const {
    return voice != 0 &&
           std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

// Null for a voice that has already finished, so late commands for it have no effect.
Mixer::Voice* Mixer::Find(uint32_t id) {
    for (Voice& v : voices_)
        if (v.id == id && id != 0) return &v;
    return nullptr;
}

void Mixer::Release(Voice& voice, float seconds) {
    voice.releasing = true;
    // At least one frame, which avoids dividing by zero. The step assumes a full envelope: a 12 ms
    // stop takes 576 frames at 48 kHz from envelope 1, but half that from 0.5.
    const float frames = std::max(seconds * static_cast<float>(sampleRate_), 1.0f);
    voice.envelopeStep = -1.0f / frames;
}

Mixer::Voice* Mixer::FreeSlot() {
    Voice* quietestFading = nullptr;
    for (Voice& v : voices_) {
        if (v.id == 0) return &v;
        if (v.releasing && (!quietestFading || v.envelope < quietestFading->envelope)) quietestFading = &v;
    }
    return quietestFading;  // every slot busy: the fading voice nearest silence is cut
}

void Mixer::Start(const MixerCommand& command) {
    const AudioClip* clip = command.clip;
    if (!clip || clip->length() == 0 || command.voice == 0) return;

    int sounding = 0;
    Voice* victim = nullptr;
    auto loudness = [this](const Voice& v) {
        // Game voices count as silent while the game is paused, so they are stolen before audible
        // real-time ones. Voices not yet faded in also count as 0, and among those the lowest
        // serial goes first.
        return v.targetVolume * v.envelope * (v.clock == AudioClock::Game ? gameGain_.value : 1.0f);
    };
    for (Voice& v : voices_) {
        if (v.id == 0 || v.releasing) continue;
        ++sounding;
        if (v.bus == AudioBus::Music) continue;  // music is never stolen by an effect
        if (!victim || loudness(v) < loudness(*victim) ||
            (loudness(v) == loudness(*victim) && v.serial < victim->serial))
            victim = &v;
    }
    if (sounding >= budget_) {
        // Music counts towards the budget but cannot be stolen, so when it fills the budget the
        // new play is dropped.
        if (!victim) return;
        Release(*victim, kStealFadeSeconds);
        ++stolen_;
    }
    Voice* slot = FreeSlot();
    if (!slot) return;

    const VoiceParams& p = command.params;
    Voice v;
    v.id = command.voice;
    v.clip = clip;
    // A 44100 Hz clip in a 48000 Hz mix advances 0.91875 samples per output frame.
    v.baseStep = static_cast<double>(clip->sampleRate()) / sampleRate_;
    v.pitch = Sanitized(p.pitch, 0.05f, 8.0f, 1.0f);
    // Volume starts at its target because the envelope already does the fading in.
    v.volume = v.targetVolume = Sanitized(p.volume, 0.0f, 4.0f, 0.0f);
    const float pan = Sanitized(p.pan, -1.0f, 1.0f, 0.0f);
    // Equal power, unity in the centre: a voice keeps its loudness as it pans.
    // Both sides as sines, so a hard pan leaves the other side exactly silent.
    constexpr float quarterTurn = 0.25f * 3.14159265f;
    // Pan 0 gives sin(45°) * 1.414 = 1 on both sides; pan 1 gives 0 on the left and 1.414 on the
    // right. The squares add up to 2 at every pan.
    v.left = std::sin((1.0f - pan) * quarterTurn) * 1.41421356f;
    v.right = std::sin((1.0f + pan) * quarterTurn) * 1.41421356f;
    v.clock = p.clock;
    v.bus = p.bus;
    v.delayFrames = Sanitized(p.delay, 0.0f, 60.0f, 0.0f) * sampleRate_;
    v.envelope = 0.0f;
    // At 48 kHz the fade-in takes 144 frames.
    v.envelopeStep = 1.0f / (kStartFadeSeconds * static_cast<float>(sampleRate_));
    v.serial = ++serial_;
    *slot = v;
}

void Mixer::Apply(const MixerCommand& command) {
    const float fadeFrames = kGainFadeSeconds * static_cast<float>(sampleRate_);
    switch (command.kind) {
        case MixerCommand::Kind::Play:
            Start(command);
            break;
        case MixerCommand::Kind::Stop:
            if (Voice* v = Find(command.voice)) Release(*v, std::max(command.value, kStopFadeSeconds));
            break;
        case MixerCommand::Kind::StopAll:
            for (Voice& v : voices_)
                if (v.id != 0) Release(v, kStopFadeSeconds);
            break;
        case MixerCommand::Kind::SetVolume:
            if (Voice* v = Find(command.voice))
                v->targetVolume = Sanitized(command.value, 0.0f, 4.0f, v->targetVolume);
            break;
        case MixerCommand::Kind::SetPitch:
            if (Voice* v = Find(command.voice)) v->pitch = Sanitized(command.value, 0.05f, 8.0f, v->pitch);
            break;
        case MixerCommand::Kind::SetGameRate: {
            gameRate_ = Sanitized(command.value, 0.0f, 8.0f, 0.0f);
            // Keeps the last rate above 0, so voices can go on moving while a pause fades them
            // out.
            if (gameRate_ > 0.0f) lastRunningRate_ = gameRate_;
            // The gain aims at 1 for any running rate: slow motion changes speed and pitch, not
            // loudness.
            gameGain_.Set(gameRate_ > 0.0f ? 1.0f : 0.0f,
                          kPauseFadeSeconds * static_cast<float>(sampleRate_));
            break;
        }
        case MixerCommand::Kind::SetBusGain:
            busGain_[static_cast<size_t>(command.bus)].Set(Sanitized(command.value, 0.0f, 4.0f, 0.0f),
                                                           fadeFrames);
            break;
        case MixerCommand::Kind::SetMasterGain:
            masterGain_.Set(Sanitized(command.value, 0.0f, 4.0f, 0.0f), fadeFrames);
            break;
    }
}

void Mixer::Render(float* stereo, int frames) {
    // Commands take effect at the start of a Render call, never in the middle of its buffer.
    MixerCommand command;
    while (queue_.Pop(command)) Apply(command);
    while (frames > 0) {
        const int block = std::min(frames, kMaxBlock);
        RenderBlock(stereo, block);
        stereo += 2 * block;
        frames -= block;
    }
}

void Mixer::RenderBlock(float* stereo, int frames) {
    // Judged before the block's ramp runs: a pause that begins in this block still fades here.
    gameHeld_ = gameGain_.value == 0.0f && gameGain_.target == 0.0f;
    // The ramp advances once per output frame, so its values are stored for all game voices to
    // share; calling Next per voice would run the fade too fast.
    for (int i = 0; i < frames; ++i) gameGainScratch_[static_cast<size_t>(i)] = gameGain_.Next();
    for (auto& bus : busScratch_) std::fill_n(bus.begin(), 2 * frames, 0.0f);
    for (Voice& v : voices_)
        if (v.id != 0) RenderVoice(v, frames);

    const float* effects = busScratch_[0].data();
    const float* music = busScratch_[1].data();
    for (int i = 0; i < frames; ++i) {
        const float master = masterGain_.Next();
        const float e = busGain_[0].Next() * master;
        const float m = busGain_[1].Next() * master;
        stereo[2 * i] = effects[2 * i] * e + music[2 * i] * m;
        stereo[2 * i + 1] = effects[2 * i + 1] * e + music[2 * i + 1] * m;
    }
    limiter_.Process(stereo, frames);
}

void Mixer::RenderVoice(Voice& v, int frames) {
    // Stopped or stolen before it was heard (still waiting for its delay): nothing to fade.
    if (v.releasing && v.envelope <= 0.0f) {
        v.id = 0;
        return;
    }
    const bool onGame = v.clock == AudioClock::Game;
    // A paused clock holds its voices where they are once its fade is over.
    if (onGame && gameHeld_) return;
    // With the paused rate of 0, step would be 0 and the division for the frames left would break
    // down.
    const double rate = onGame ? (gameRate_ > 0.0f ? gameRate_ : lastRunningRate_) : 1.0;
    const double step = v.baseStep * v.pitch * rate;
    const AudioClip& clip = *v.clip;
    const double length = static_cast<double>(clip.length());
    const bool loops = clip.loops();
    // The last few milliseconds of a clip fade out whatever the clip ends on.
    const double tailFrames = kStartFadeSeconds * sampleRate_;
    const float volumeStep = 1.0f / (kGainFadeSeconds * static_cast<float>(sampleRate_));
    float* out = busScratch_[static_cast<size_t>(v.bus)].data();

    for (int i = 0; i < frames; ++i) {
        const float clockGain = onGame ? gameGainScratch_[static_cast<size_t>(i)] : 1.0f;
        // Skipping the frame leaves position, envelope and delay untouched, so the voice resumes
        // exactly where the pause silenced it.
        if (clockGain == 0.0f) continue;
        if (v.delayFrames > 0.0) {
            // The delay runs on the voice's clock and ignores pitch: 0.5 s is 24000 frames at 48
            // kHz, but takes 48000 output frames at half game speed.
            v.delayFrames -= rate;
            continue;
        }
        // One line serves both directions: the step is positive while starting and negative once
        // released.
        v.envelope = std::min(v.envelope + v.envelopeStep, 1.0f);
        if (v.envelope <= 0.0f && v.releasing) {
            v.id = 0;
            return;
        }
        if (v.volume != v.targetVolume)
            v.volume = v.volume < v.targetVolume ? std::min(v.volume + volumeStep, v.targetVolume)
                                                 : std::max(v.volume - volumeStep, v.targetVolume);
        float gain = v.volume * v.envelope * clockGain;
        if (!loops) {
            // Output frames left at the current speed: a clip of 48000 samples stepping by 2 has
            // 24000. Inside the tail the gain falls in proportion, so 72 frames before the end of
            // a 144-frame tail it is halved.
            const double left = (length - v.position) / step;
            if (left <= 0.0) {
                v.id = 0;
                return;
            }
            if (left < tailFrames) gain *= static_cast<float>(left / tailFrames);
        }
        const float sample = clip.At(v.position) * gain;
        out[2 * i] += sample * v.left;
        out[2 * i + 1] += sample * v.right;
        v.position += step;
        // Subtracting the length instead of resetting to 0 keeps the fractional overshoot, so the
        // loop stays in time.
        if (loops && v.position >= length) v.position -= length;
    }
}

}  // namespace engine
