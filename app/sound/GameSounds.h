#pragma once

#include <array>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

/// Every sound of the game, synthesised in memory at start-up from the recipes in GameSounds.cpp
/// (no sound files). Mono, 16-bit, 24 kHz.
struct GameSounds {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip stretch;  // loops while the player aims; pitch and volume follow the power
    Clip whoosh;
    Clip thud;  // a blast; heavier (louder, lower) with the bricks it knocked
    std::array<Clip, 3> clatter;  // bricks tumbling, a few at a time
    Clip struck;  // a character hit by a ball
    Clip teleport;
    Clip swish;  // a ball through the basket
    Clip flyer;  // the basket's amount flyer
    Clip coinsShort;  // the coin counter counting a small change
    Clip coinsLong;
    Clip purchase;
    Clip fanfare;
    Clip sting;
    Clip tap;
    Clip ambience;  // loops, on the music bus

    /// The set, made once per process (a few milliseconds) and shared by every scene.
    static const GameSounds& Shared();
    std::vector<Clip> All() const;
    size_t Bytes() const;
};
