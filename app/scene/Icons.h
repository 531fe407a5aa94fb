#pragma once

#include <memory>

#include "engine/math/MathTypes.h"

namespace engine {
class Texture;
}

/// Small pixel-art icons of the overlay, white on clear so images tint them.
namespace icons {
std::shared_ptr<engine::Texture> HapticOn();
std::shared_ptr<engine::Texture> HapticOff();
std::shared_ptr<engine::Texture> SoundOn();
std::shared_ptr<engine::Texture> SoundOff();
std::shared_ptr<engine::Texture> MusicOn();
std::shared_ptr<engine::Texture> MusicOff();
std::shared_ptr<engine::Texture> Restart();
std::shared_ptr<engine::Texture> Hand();
/// 16 × 16, the head the top 8 rows: keep them as the sliced border when stretching.
std::shared_ptr<engine::Texture> AimArrow();
std::shared_ptr<engine::Texture> Ball();
std::shared_ptr<engine::Texture> Coin();
std::shared_ptr<engine::Texture> Crown();
std::shared_ptr<engine::Texture> Vignette();
std::shared_ptr<engine::Texture> VerticalGradient(const engine::Color& bottom, const engine::Color& top);
}  // namespace icons
