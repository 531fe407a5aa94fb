/*
 * Assembles the basket and the floating texts tied to scoring and blasts. BuildBasket creates one
 * root carrying the controller, scaler and feedbacks, hangs the rim, outline, trigger and
 * particles beneath it, and returns a rig of pointers for later wiring. The trigger's event
 * handler feeds the controller, and the feedbacks component refers to that controller as well as
 * to the effects. The text flyer sits on its own parentless object. BuildBlastFlyers is separate
 * because it needs both throwers' balls.
 */
#include "app/scene/Basket.h"

#include <memory>

#include "app/scene/BasketTuning.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSettingsBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextLabel.h"
#include "game/ball/BasketController.h"
#include "game/ball/BasketFeedbacks.h"
#include "game/ball/BasketScaler.h"
#include "game/ball/BlastFlyers.h"
#include "game/ball/TextFlyer.h"
#include "game/common/Layers.h"
#include "game/walls/TriggerEventHandler.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ParticleSystem;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using namespace baskettuning;

namespace {

/// The hoop's torus, made once at its authored size, lying in the XZ plane.
std::shared_ptr<const engine::Mesh> RimMesh() {
    // The static pointer lets the rim, the outline and any further basket share one mesh. It is
    // const and kept at authored size, so size differences must come from a transform's scale.
    static const auto mesh = std::make_shared<const engine::Mesh>(
        engine::Primitives::MakeTorus(kRimRadius, kRimTubeRadius, 48, 16));
    return mesh;
}

/// The hoop drawn under its own node, tipped toward the camera.
MeshRenderer& Hoop(Scene& scene, const char* name, Transform& parent, float scale,
                   std::shared_ptr<Material> material) {
    // The tilt goes on this node rather than on the parent, so the trigger and the particle
    // emitters under the same parent stay upright.
    GameObject& hoop = scene.CreateObject(name, &parent);
    hoop.transform().SetLocalRotation(engine::Rotation::Euler(kRimTilt, 0.0f, 0.0f));
    hoop.transform().SetLocalScale(Vector3(scale));
    return hoop.AddComponent<MeshRenderer>(RimMesh(), std::move(material));
}

/// What every burst of the celebration starts from: world space, so it stays where the pass was, and
/// real time like the outline.
engine::ParticleSettingsBuilder Celebration(float radius) {
    // Only the shared choices are made here; each caller chains its own values onto the returned
    // builder and finishes with Build.
    engine::ParticleSettingsBuilder settings;
    settings.OnRealTime().InWorld().Emitter(ParticleSystem::Shape::Cone, radius);
    return settings;
}

/// Sparks falling through the hoop after the ball.
ParticleSystem& PassSparks(Scene& scene, Transform& parent) {
    auto& sparks = scene.CreateObject("Pass Sparks", &parent).AddComponent<ParticleSystem>();
    sparks.transform().SetLocalRotation(
        engine::Rotation::Euler(180.0f, 0.0f, 0.0f));  // the cone opens downward
    // Emits across the opening's radius, not the rim's, so the sparks start inside the hoop
    // instead of on its tube.
    sparks.settings = Celebration(kOpeningRadius)
                          .Burst(0.6f, 24)
                          .ConeAngle(20.0f)
                          .Lifetime(0.4f, 0.7f)
                          .Speed(2.0f, 4.0f)
                          .Size(0.08f, 0.15f)
                          .Colors(kPassSparkColor, kPassSparkColorAlternative)
                          .Gravity(0.5f)
                          .Drag(1.5f)
                          .SizeOverLifetime(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f))
                          .Build();
    return sparks;
}

/// A pop of confetti up from the rim in the game's colours.
ParticleSystem& Confetti(Scene& scene, Transform& parent) {
    auto& confetti = scene.CreateObject("Confetti", &parent).AddComponent<ParticleSystem>();
    // With no rotation of its own the cone keeps pointing up, unlike the sparks'. Gravity then
    // pulls the pieces back down during their one to one and a half seconds.
    confetti.settings = Celebration(kRimRadius)
                            .Burst(0.5f, 30)
                            .ConeAngle(35.0f)
                            .Lifetime(1.0f, 1.5f)
                            .Speed(3.0f, 5.0f)
                            .Size(0.1f, 0.18f)
                            .Spin({0.0f, 360.0f}, {-360.0f, 360.0f})
                            .Colors(tuning::kAccentColor, tuning::kPlayerColor)
                            .Gravity(0.6f)
                            .Drag(1.2f)
                            .Build();
    return confetti;
}

/// The flyer template: a node at the scored spot, its label above and in front of the rim.
GameObject& MoneyFlyer(Scene& scene) {
    // The offset sits on the child, so the flyer's node can be placed exactly at the scored spot
    // while the text still appears clear of the rim.
    GameObject& flyer = scene.CreateObject("Money Flyer");
    GameObject& text = scene.CreateObject("Text", &flyer.transform());
    text.transform().SetLocalPosition(kFlyerOffset);
    auto& label = text.AddComponent<engine::TextLabel>();
    label.SetFontSize(kFlyerFontSize);
    label.SetAlpha(0.0f);  // fades in as it rises
    label.SetSortingOrder(10);
    return flyer;
}

// Money and blast texts share one outline colour and width and differ only in the face colour
// passed in.
TextFlyer::OutlineFont FlyerFont(const Color& color) {
    return {color, kFlyerOutlineColor, kFlyerOutlineWidth};
}

}  // namespace

BasketRig BuildBasket(Scene& scene) {
    BasketRig rig;
    // The rig is filled by reference while the objects are built. It holds plain pointers to them,
    // so it is usable only as long as the basket exists in the scene.
    scene.Instantiate([&rig](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("Basket");
        rig.root = &root;
        Hoop(s, "Rim", root.transform(), 1.0f, Material::Lit(tuning::kBasketColor)).SetCastShadows(true);
        // A second hoop from the same mesh, scaled by kOutlineScale around the same centre, unlit
        // and transparent so that lighting does not change its colour.
        MeshRenderer& outline = Hoop(s, "Outline", root.transform(), kOutlineScale,
                                     Material::Transparent(kOutlineColor, engine::Shading::Unlit));
        // The whole object is switched off, not just its renderer, so showing the outline means
        // activating the object.
        outline.gameObject().SetActive(false);

        // The rim trigger: static, centred on the rim, on a layer neither the blast's sweep nor ray casts
        // look at.
        GameObject& trigger = s.CreateObject("Rim Trigger", &root.transform());
        trigger.SetLayer(Layers::Ignore_Raycast);
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        // The box is square seen from above and has a height of its own. It is a trigger, so a
        // ball passes through it and raises events instead of bouncing off.
        box.SetSize({kTriggerWidth, kTriggerHeight, kTriggerWidth});
        box.SetIsTrigger(true);
        auto& triggerEvents = trigger.AddComponent<TriggerEventHandler>();

        auto& controller = root.AddComponent<BasketController>();
        // The handler lives on the trigger's object while the controller lives on the root, so the
        // events reach the controller only through this link.
        controller._topTriggerHandler = &triggerEvents;
        controller._colliderTransform = &trigger.transform();
        rig.controller = &controller;

        auto& scaler = root.AddComponent<BasketScaler>();
        // The manifest check sizes the basket's box with the same kLargestScale, so a level
        // accepted there still fits when the basket is at its biggest. A larger upper end written
        // here alone would break that. The range is assigned before the factor is set, so the call
        // below already sees it; factor 0 stands for kSmallestScale.
        scaler._scaleRange = FloatRange(kSmallestScale, kLargestScale);
        scaler.SetScaleLerpFactor(0.0f);  // the first level's size until the difficulty sets it
        rig.scaler = &scaler;

        auto& feedbacks = root.AddComponent<BasketFeedbacks>();
        feedbacks._basketController = &controller;
        feedbacks._ballPassedParticle = &PassSparks(s, root.transform());
        feedbacks._confettiParticle = &Confetti(s, root.transform());
        feedbacks._basketOutlineRenderer = &outline;
        rig.feedbacks = &feedbacks;

        // Created without a parent, so the basket's scale does not reach the texts.
        GameObject& flyerHolder = s.CreateObject("Text Flyer");
        auto& flyer = flyerHolder.AddComponent<TextFlyer>();
        // The function itself is stored, not a finished object, so no flyer is made at this point.
        flyer._flyerTemplate = MoneyFlyer;
        flyer._postFix = kFlyerPostfix;
        flyer._positiveOutlineFont = FlyerFont(kPositiveFlyerColor);
        flyer._negativeOutlineFont = FlyerFont(kNegativeFlyerColor);
        flyer._deltaLocalMove = kFlyerRise;
        rig.textFlyer = &flyer;
        return root;
    });
    return rig;
}

// The component keeps the addresses of both balls, so they must outlive it. Each is paired with
// its own text colour, which tells the player's blasts from the bot's.
void BuildBlastFlyers(Scene& scene, BallController& playerBall, BallController& botBall) {
    scene.Instantiate([&](Scene& s) -> GameObject& {
        GameObject& holder = s.CreateObject("Blast Flyers");
        auto& flyers = holder.AddComponent<BlastFlyers>();
        flyers._throwers = {{&playerBall, FlyerFont(kPlayerBlastColor)},
                            {&botBall, FlyerFont(kBotBlastColor)}};
        return holder;
    });
}
