#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UiLabel;
}
class LevelManager;

/// The bot's name on its labels: a random one at start-up and a new one for every next level, never
/// the one shown before (a list of one name always shows it). Restarts and replays keep the name.
/// An empty list leaves the labels as they are.
class BotNameChanger : public engine::Component {
public:
    /// Follows next-level loads and shows a first name at once.
    void Awake() override;

    /// Every label shows a new name (the level index is not used).
    void ChangeName(int levelIndex);
    /// A uniform pick among the names other than the one shown; empty for an empty list.
    std::string GetRandomName();

    /// Configured: every label that shows the bot's name.
    std::vector<engine::UiLabel*> _textAreas;
    /// Configured: the names to choose from.
    std::vector<std::string> _names;

private:
    LevelManager* _levelManager = nullptr;
    /// The name shown now; -1 before the first pick.
    int _previousNameIndex = -1;
};
