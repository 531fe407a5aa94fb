/*
 * Starts and stops three optional particle effects as a group, passing true so their children
 * follow.
 */
#include "game/flow/WinAnimPlayer.h"

#include "engine/render/ParticleSystem.h"

void WinAnimPlayer::Play() {
    for (engine::ParticleSystem* source : _threeSources)
        if (source) source->Play(true);
}

void WinAnimPlayer::Stop() {
    for (engine::ParticleSystem* source : _threeSources)
        if (source) source->Stop(true);
}
