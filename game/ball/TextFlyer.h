#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/ReplayPool.h"
#include "engine/core/Scene.h"
#include "engine/math/MathTypes.h"
#include "game/common/Singleton.h"

namespace engine {
class TextLabel;
}

/// The scene's one maker of floating amounts ("+1$" where a ball scored, "+5" where a blast was): a copy of
/// the flyer template rises, grows and fades in on real time, then is put away (inactive) for a later amount
/// to fly again, so steady play builds no flyers.
class TextFlyer : public Singleton<TextFlyer> {
public:
    /// How an amount is drawn. The game has one font, so gains and losses differ by fill and outline.
    struct OutlineFont {
        engine::Color color = engine::Color::White();
        engine::Color outlineColor = engine::Color::Black();
        /// In the label's local units.
        float outlineWidth = 0.0f;
    };

    /// A flyer at position showing count with _postFix ("+0$", "-3$"); isPositive picks the gain style,
    /// independently of count's sign.
    void SpawnMoneyFlyer(const glm::vec3& position, int count, bool isPositive);
    /// A flyer at position showing text in font, on the same flight.
    void SpawnText(const glm::vec3& position, const std::string& text, const OutlineFont& font);

    /// A node with a 3D text label among its children; set in the scene.
    engine::Prefab _flyerTemplate;
    OutlineFont _negativeOutlineFont;
    OutlineFont _positiveOutlineFont;
    /// How far the label rises, relative, in its parent's units.
    glm::vec3 _deltaLocalMove{0.0f};
    std::string _postFix = "$";
    /// Seconds of real time.
    float _animationDuration = 1.0f;

    /// The label's scale at the start and end of the flight.
    static constexpr float kStartScale = 0.5f;
    static constexpr float kEndScale = 1.2f;

private:
    /// A flyer put away after its flight, set back to how the template builds one and shown; else a new copy.
    engine::GameObject& Ready();
    void Animate(engine::GameObject& copy, engine::TextLabel& label);
    /// The style's colours; the label's alpha stays as the animation has it.
    static void ApplyFont(engine::TextLabel& label, const OutlineFont& font);

    engine::ReplayPool<engine::GameObject> flyers_;
    // What the flight changes on a new copy's label, as the template builds it.
    glm::vec3 labelStart_{0.0f};
    float alphaStart_ = 0.0f;
};
