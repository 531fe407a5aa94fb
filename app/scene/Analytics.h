#pragma once

#include <filesystem>

namespace engine {
class Scene;
}
class GameManager;

/// Level progression (start, complete, fail as "Level_{index}") to the analytics client's file in
/// dataFolder, and the day 1, 3 and 7 return marks in the key-value store. Builds inside its own
/// template build, so it may be called inside or outside another.
void BuildAnalytics(engine::Scene& scene, GameManager& gameManager, const std::filesystem::path& dataFolder);
