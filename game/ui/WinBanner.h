#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

/// The banner of a won level: it pops up over the wall the moment the level is won and goes when the
/// level-up panel comes (the game manager's wait, on the same clock), so it never shows through the
/// panel; at the latest it goes with the next level's load.
class WinBanner : public engine::Component {
public:
    void Awake() override;

    engine::GameObject* _banner = nullptr;
    /// Seconds of real time the pop takes.
    float _popDuration = 0.35f;

private:
    void OnLevelCompleted(int levelIndex);
    engine::Routine HideWhenThePanelComes(float wait);
    void OnLevelLoaded(int levelIndex);
};
