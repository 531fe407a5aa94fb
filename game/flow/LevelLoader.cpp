#include "game/flow/LevelLoader.h"

engine::GameObject* LevelLoader::LoadLevel(const engine::Prefab& levelTemplate) {
    if (!levelTemplate) return nullptr;
    engine::GameObject& root = scene().Instantiate(levelTemplate);
    root.transform().SetParent(_levelContainer, false);
    root.transform().SetLocalPosition({0, 0, 0});
    return &root;
}

void LevelLoader::UnloadCurrentLevel() {
    // The removal lands at the end of the frame; a copy already on its way out is skipped so that a
    // second load in the same frame removes the level that is really current.
    for (engine::Transform* child : _levelContainer->children()) {
        if (child->gameObject().markedForDestroy()) continue;
        scene().Destroy(&child->gameObject());
        return;
    }
}
