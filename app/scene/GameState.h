#pragma once

#include <string>

namespace engine {
class Scene;
}

/// One line of JSON with the game's state: level index, phase, bricks of the wall (built, still
/// standing, and knocked loose by each side), frames and game time. Headless runs print it at the end.
std::string DescribeGameState(const engine::Scene& scene);
