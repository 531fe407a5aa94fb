#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class UiImage;
class UiLabel;
}  // namespace engine

/// Shortcuts for laying out the overlay in reference pixels (1080 × 1920).
namespace uibuild {

struct Place {
    engine::Vector2 anchor{0.5f};
    engine::Vector2 position{0.0f};
    engine::Vector2 size{100.0f};
};

/// A rectangle anchored at one point of its parent.
engine::GameObject& Element(engine::Scene& scene, const char* name, engine::Transform& parent,
                            const Place& place);
/// A rectangle stretched over its whole parent.
engine::GameObject& Stretched(engine::Scene& scene, const char* name, engine::Transform& parent);
engine::UiImage& Image(engine::GameObject& object, engine::Color color, float cornerRadius = 0.0f);
engine::UiLabel& Label(engine::GameObject& object, std::string text, float size,
                       engine::TextAlign align = engine::TextAlign::Center);

}  // namespace uibuild
