#pragma once

#include "engine/core/Scene.h"

/// Places the copy of the current level template under its container and removes it again.
class LevelLoader : public engine::Component {
public:
    /// The new copy's root under the container at local zero; null when the template is missing.
    engine::GameObject* LoadLevel(const engine::Prefab& levelTemplate);
    /// Destroys the container's first child at the end of the frame.
    void UnloadCurrentLevel();

    engine::Transform* _levelContainer = nullptr;
};
