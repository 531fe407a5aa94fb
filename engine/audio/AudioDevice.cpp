#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Runs on SDL's audio thread (the main thread in a browser): it touches only the mixer, which
// takes its commands from a lock-free queue.
void Callback(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

// About 10 ms at 48 kHz on the desktop: a sound starts within the frame of its event. A browser's
// audio runs on its main thread between frames, so it gets a longer buffer there.
#ifdef __EMSCRIPTEN__
constexpr Uint16 kBufferFrames = 2048;
#else
constexpr Uint16 kBufferFrames = 512;
#endif

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.sampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = Callback;
    wanted.userdata = &mixer;
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts rate and format for the device, the mixer keeps its own.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (id == 0) {
        Log::Info(std::string("Audio: no output device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id, got.samples));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
