#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/sound/GameSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr int kRate = 48000;
constexpr int kCallbackFrames = 512;

/// One second of audio per iteration, in the device's callback-sized blocks; the "core_percent"
/// counter is the share of one core the mixing takes (callback time per second of audio).
void Report(benchmark::State& state, int voices) {
    state.counters["core_percent"] =
        benchmark::Counter(0.01, benchmark::Counter::Flags(benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert));
    state.counters["voices"] = voices;
}

// The game's mixer with every voice of its budget busy on the game's own looping sounds and
// one-shots restarted as they end: resampled (24 kHz clips, varied pitches), panned, through the
// game clock's gain, the buses, the master gain and the limiter.
void BM_Mixer_GameVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const GameSounds& sounds = GameSounds::Shared();
    engine::Mixer mixer(kRate, voices);
    uint32_t id = 0;
    for (int v = 0; v < voices; ++v) {
        engine::MixerCommand play;
        play.voice = ++id;
        play.clip = (v % 2 ? sounds.ambience : sounds.stretch).get();
        play.params.pitch = 0.8f + 0.02f * static_cast<float>(v);
        play.params.pan = static_cast<float>(v % 5) * 0.4f - 0.8f;
        play.params.volume = 0.3f;
        mixer.Post(play);
    }
    std::vector<float> buffer(2 * kCallbackFrames);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kCallbackFrames) {
            mixer.Render(buffer.data(), kCallbackFrames);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    if (mixer.ActiveVoices() != voices) state.SkipWithError("voices ended during the run");
    Report(state, voices);
}
BENCHMARK(BM_Mixer_GameVoices)->Arg(32)->Unit(benchmark::kMillisecond);

// Beside it, the least a mixer can do: the same number of 16-bit clips at the output's own rate
// summed into floats with one gain each and clamped, with no resampling, fades, pan or limiter.
void BM_PlainSum_Voices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<std::vector<int16_t>> clips(static_cast<size_t>(voices), std::vector<int16_t>(kRate));
    for (size_t v = 0; v < clips.size(); ++v)
        for (size_t i = 0; i < clips[v].size(); ++i)
            clips[v][i] = static_cast<int16_t>((i * (v + 3)) % 20000);
    std::vector<float> buffer(2 * kCallbackFrames);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kCallbackFrames) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            for (const auto& clip : clips)
                for (int i = 0; i < kCallbackFrames; ++i) {
                    const float s = clip[static_cast<size_t>(done + i) % clip.size()] * (0.3f / 32767.0f);
                    buffer[2 * static_cast<size_t>(i)] += s;
                    buffer[2 * static_cast<size_t>(i) + 1] += s;
                }
            for (float& s : buffer) s = std::clamp(s, -1.0f, 1.0f);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    Report(state, voices);
}
BENCHMARK(BM_PlainSum_Voices)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
