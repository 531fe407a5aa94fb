#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

/// The banner of a won level: it pops up over the wall the moment the level is won, for the wait
/// before the level-up panel, and goes with the next level's load.
class WinBanner : public engine::Component {
public:
    void Awake() override;

    engine::GameObject* _banner = nullptr;
    /// Seconds of real time the pop takes.
    float _popDuration = 0.35f;

private:
    void OnLevelCompleted(int levelIndex);
    void OnLevelLoaded(int levelIndex);
};
