/*
 * Builds a two-level arrow under a character: a pivot at its centre and, offset along the pivot's
 * y axis, a sliced sprite. Two components on the pivot share the same joystick and sprite
 * renderer, one for the arrow's direction and force, the other for its colour between weak and
 * strong. The renderer starts disabled, in the weak colour.
 */
#include "app/scene/AimArrow.h"

#include "app/scene/Icons.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/ball/AimPowerColor.h"
#include "game/ball/ControlForceIndicator.h"

ControlForceIndicator& BuildAimArrow(engine::Scene& scene, engine::Transform& character,
                                     AbstractJoystickControl& joystick) {
    // The builder lambda must return the pivot object, so the component gets out through this
    // captured pointer, which has to be set by the time Instantiate returns.
    ControlForceIndicator* indicator = nullptr;
    scene.Instantiate([&](engine::Scene& s) -> engine::GameObject& {
        engine::GameObject& pivot = s.CreateObject("Aim Arrow", &character);
        engine::GameObject& arrow = s.CreateObject("Arrow", &pivot.transform());
        arrow.transform().SetLocalPosition({0.0f, throwtuning::kArrowDistanceFromCenter, 0.0f});

        engine::Sprite sprite;
        sprite.texture = icons::AimArrow();
        sprite.border = {0.0f, 0.0f, 0.0f, 8.0f};  // the head's rows keep their shape
        sprite.pivot = {0.5f, 0.0f};               // grows away from the character
        sprite.pixelsPerUnit = throwtuning::kArrowPixelsPerUnit;
        auto& renderer = arrow.AddComponent<engine::SpriteRenderer>(sprite, engine::SpriteDrawMode::Sliced);
        renderer.SetColor(throwtuning::kArrowWeakColor);
        renderer.SetSortingOrder(10);

        indicator = &pivot.AddComponent<ControlForceIndicator>();
        indicator->_joystickControl = &joystick;
        indicator->_arrowRenderer = &renderer;
        // The pivot is handed over, not the arrow: turning it swings the offset sprite around the
        // character's centre.
        indicator->_viewTransform = &pivot.transform();
        // Must match the arrow's local y position set above, since both describe the same gap.
        indicator->_distanceFromCenter = throwtuning::kArrowDistanceFromCenter;
        renderer.SetEnabled(false);
        auto& power = pivot.AddComponent<AimPowerColor>();
        power._joystickControl = &joystick;
        power._arrowRenderer = &renderer;
        power._weakColor = throwtuning::kArrowWeakColor;
        power._strongColor = throwtuning::kArrowStrongColor;
        return pivot;
    });
    return *indicator;
}
