#pragma once

#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/MathTypes.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

/// A filled rectangle of the overlay: plain, rounded, or showing a texture (a sprite), optionally
/// only partly filled (progress bars). Corners are in screen pixels, origin bottom-left, before rotation.
struct UiQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    Color color{1, 1, 1, 1};
    float cornerRadius = 0.0f;  // pixels; 0 is a sharp rectangle
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};
    float fillAmount = 1.0f;       // horizontal fill from the left, 0..1
    float rotationDegrees = 0.0f;  // about the rectangle's centre, counter-clockwise
};

/// A line of text laid out by the renderer inside its rectangle (vertically centred).
struct UiText {
    std::string text;  // UTF-8
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float fontSize = 32.0f;  // pixels
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    Color outlineColor{0, 0, 0, 0};  // its alpha is multiplied by color's, so a fade of the text fades it too
    float outlineWidth = 0.0f;       // pixels; 0 is none
};

/// What the UI wants drawn this frame, back to front, after the 3D scene. The UI fills it, the
/// renderer draws it; neither knows the other's insides.
struct UiDrawList {
    std::vector<std::variant<UiQuad, UiText>> items;
    void Clear() { items.clear(); }
};

}  // namespace engine
