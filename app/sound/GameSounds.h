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
    Clip thud;                    // a blast; heavier (louder, lower) with the bricks it knocked
    std::array<Clip, 3> clatter;  // bricks tumbling, a few at a time
    Clip struck;                  // a character hit by a ball
    Clip teleport;
    Clip swish;       // a ball through the basket
    Clip flyer;       // the basket's amount flyer
    Clip coinsShort;  // the coin counter counting a small change
    Clip coinsLong;
    Clip purchase;
    Clip fanfare;
    Clip sting;
    Clip tap;
    Clip ambience;  // loops, on the music bus

    /// The set, made once per process (some 30 ms) and shared by every scene.
    static const GameSounds& Shared();
    /// Stand-ins of one silent sample each, for a scene that mixes nothing (headless runs, most
    /// tests): the same plays, without the start-up cost of making sounds nobody hears.
    static const GameSounds& Silent();
    /// Shared() when the scene's audio has an output, else Silent().
    static const GameSounds& For(bool hasOutput) { return hasOutput ? Shared() : Silent(); }
    std::vector<Clip> All() const;
    size_t Bytes() const;
};
