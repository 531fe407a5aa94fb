#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Mixer;

/// The machine's audio output through SDL (a desktop's sound server, or the browser's audio
/// context in the web build), fed by the mixer from SDL's audio callback. SDL converts the
/// mixer's float stereo to whatever the device takes.
class AudioDevice {
public:
    /// The default output, playing; null (with one log line) when there is none.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer);
    /// Stops the callback (waiting for one that runs) and releases the device.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Frames per callback the device settled on.
    int bufferFrames() const { return bufferFrames_; }

private:
    AudioDevice(uint32_t id, int bufferFrames) : id_(id), bufferFrames_(bufferFrames) {}
    uint32_t id_;
    int bufferFrames_;
};

}  // namespace engine
