#pragma once

#include <memory>

namespace engine {
class Texture;
}

/// Small pixel-art icons of the overlay, white on clear so images tint them.
namespace icons {
std::shared_ptr<engine::Texture> HapticOn();
std::shared_ptr<engine::Texture> HapticOff();
std::shared_ptr<engine::Texture> Restart();
std::shared_ptr<engine::Texture> Hand();
}  // namespace icons
