/*
 * Assembles the two throwers and the arena's particle effects out of scene objects, then wires
 * their components together through plain pointers. Settings go into BuildCharacter, which uses
 * the small helpers above it for hands, eyes, flashes and the ball, and comes out with a
 * CharacterRig of borrowed pointers for the rest of the scene. Both sides share one path, and
 * their differences come from the settings. Within a build, parts are made before the components
 * that point to them. KeepLandingsApart and BuildBlastDust need both throwers to exist already,
 * while the sparks and confetti stand alone.
 */
#include "app/scene/Characters.h"

#include <string>

#include "app/scene/CameraTuning.h"

#include "app/scene/Palette.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSettingsBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/ball/BallController.h"
#include "game/ball/BallHitParticleCreator.h"
#include "game/ball/BallPlaceholderController.h"
#include "game/ball/BallReleaseBlend.h"
#include "game/ball/BallSizeController.h"
#include "game/ball/BallTrail.h"
#include "game/ball/BlastDust.h"
#include "game/ball/CustomGravity.h"
#include "game/ball/HandBallController.h"
#include "game/ball/HandsFollowBallController.h"
#include "game/bot/BotJoystickController.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/flow/WinAnimPlayer.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"
#include "game/player/TeleportVisualFeedback.h"
#include "game/walls/BodyResetter.h"
#include "game/walls/IgnoreColliders.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ParticleSystem;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
namespace primitives = engine::Primitives;
using namespace throwtuning;
using palette::Lighter;

namespace {

// Places the node relative to its parent and leaves rotation and scale untouched, so offsets add
// up down a chain of such nodes as long as none of them is turned or scaled.
GameObject& Node(Scene& scene, const std::string& name, Transform& parent, const Vector3& localPosition) {
    GameObject& node = scene.CreateObject(name, &parent);
    node.transform().SetLocalPosition(localPosition);
    return node;
}

/// A drawn shape under its own node, so its object's scale stays free for tweens and sizes.
MeshRenderer& Shape(Scene& scene, const char* name, Transform& parent,
                    std::shared_ptr<const engine::Mesh> mesh, const Vector3& size,
                    std::shared_ptr<Material> material) {
    // The size goes on this extra child, not on the parent. Callers pass spheres a diameter, such
    // as twice the radius, while colliders take the radius itself.
    GameObject& shape = scene.CreateObject(name, &parent);
    shape.transform().SetLocalScale(size);
    return shape.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

/// The body's pill, made once at its authored size.
std::shared_ptr<const engine::Mesh> BodyMesh() {
    // The function-local static is built on the first call and shared by both throwers, so the
    // mesh is const and anything specific to one thrower belongs in its material or transform.
    static const auto mesh =
        std::make_shared<const engine::Mesh>(primitives::MakeCapsule(kBodyRadius, kBodyHeight, 32, 10));
    return mesh;
}

/// A hand: a small kinematic body the hand follower moves, riding on the character otherwise.
engine::Rigidbody& Hand(Scene& scene, const char* name, Transform& figure, const Vector3& localPosition,
                        const std::shared_ptr<Material>& material) {
    // The hand is a child of the figure, so disabling the figure also takes the hand's body and
    // collider out of play.
    GameObject& hand = Node(scene, name, figure, localPosition);
    hand.SetLayer(Layers::Player);
    auto& body = hand.AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity and collisions do not move it and the hand stays where its follower or
    // its parent puts it.
    body.SetIsKinematic(true);
    hand.AddComponent<engine::SphereCollider>().SetRadius(kHandRadius);
    Shape(scene, "View", hand.transform(), primitives::Sphere(), Vector3(2.0f * kHandRadius), material);
    return body;
}

/// An eye facing the camera (its forward axis toward -z), with the pupil on its front.
Transform& Eye(Scene& scene, const char* name, Transform& figure, const Vector3& localPosition) {
    GameObject& eye = Node(scene, name, figure, localPosition);
    // The half turn maps the eye's local +z to the figure's -z. A child placed at positive z
    // therefore shows on the side facing the camera, and turning the eye swings the pupil with it.
    eye.transform().SetLocalRotation(engine::Rotation::Euler(0.0f, 180.0f, 0.0f));
    Shape(scene, "White", eye.transform(), primitives::Sphere(), Vector3(kEyeSize), Material::Lit(kEyeColor));
    // Half the difference in diameters would make the pupil touch the white from inside; the extra
    // 0.02 pushes it out so it is visible. With a 0.22 m eye the pupil's front lies at 0.11 + 0.02
    // = 0.13 m from the eye's centre, whatever the pupil's size.
    GameObject& pupil =
        Node(scene, "Pupil", eye.transform(), {0.0f, 0.0f, 0.5f * (kEyeSize - kPupilSize) + 0.02f});
    Shape(scene, "View", pupil.transform(), primitives::Sphere(), Vector3(kPupilSize),
          Material::Lit(kPupilColor));
    return eye.transform();
}

/// A flash of the teleport: a translucent sphere, hidden while idle.
Transform& Flash(Scene& scene, const char* name, Transform& rig, const Color& color) {
    GameObject& flash = Node(scene, name, rig, Vector3(0.0f));
    Color translucent = Lighter(color, 0.35f);
    // Set after the lightening, so the final opacity is kFlashAlpha regardless of the alpha in the
    // body colour.
    translucent.a = kFlashAlpha;
    Shape(scene, "View", flash.transform(), primitives::Sphere(), Vector3(kFlashSize),
          Material::Transparent(translucent, engine::Shading::Unlit));
    return flash.transform();
}

/// The thrown ball: a free body in the play plane, tagged for baskets and characters, its view a
/// child whose scale the size upgrade grows.
BallController& Ball(Scene& scene, const CharacterSettings& settings,
                     const std::shared_ptr<Material>& material, Transform& heldBall) {
    // Made without a parent, so the ball neither follows the character nor disappears when the
    // figure is hidden. Its position is therefore in world space.
    GameObject& ball = scene.CreateObject(settings.isBot ? "Bot Ball" : "Player Ball");
    ball.SetTag(Tags::Ball);
    ball.SetLayer(Layers::Ball);
    // The spot is on the ground, so lifting the centre by one radius leaves the ball just touching
    // it rather than sunk halfway in.
    ball.transform().SetPosition(settings.spot + Vector3(0.0f, kBallRadius, 0.0f));
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(kBallMass);
    body.SetDrag(kBallDrag);
    body.SetAngularDrag(kBallAngularDrag);
    // A fast ball can cross a thin body within one physics step; continuous detection sweeps its
    // path so that the contact is still found.
    body.SetCollisionDetection(engine::CollisionDetection::Continuous);
    auto& collider = ball.AddComponent<engine::SphereCollider>();
    collider.SetRadius(kBallRadius);
    collider.SetMaterial({0.6f, kBallBounciness});
    GameObject& view = Node(scene, "View", ball.transform(), Vector3(0.0f));
    // The diameter sits on the mesh node, leaving the view above it at scale 1. Code that scales
    // the view can treat 1 as the normal size.
    Shape(scene, "Mesh", view.transform(), primitives::Sphere(), Vector3(2.0f * kBallRadius), material)
        .SetCastShadows(true);

    // Before the ball: its creation step hides the ball, which would hold theirs back.
    auto& release = ball.AddComponent<BallReleaseBlend>();
    release._view = &view.transform();
    release._heldBall = &heldBall;
    // Gets both the view and the collider, because the drawn ball and the one that physics sees
    // must change size together.
    auto& size = ball.AddComponent<BallSizeController>();
    size._ballView = &view;
    size._collider = &collider;
    ball.AddComponent<CustomGravity>().force = kBallExtraGravity;

    auto& controller = ball.AddComponent<BallController>();
    controller._body = &body;
    controller._isEnemyBall = settings.isBot;
    controller._ballSizeController = &size;
    controller._affectRadiusFactor = AffectRadiusFactor();
    controller._forceFactor = ForceFactor();
    controller._arena = BallController::ArenaBox(tuning::kArenaHalfWidth, tuning::kArenaHeight);
    // This link is filled in late because the blend has to be added before the controller, which
    // does not exist yet at that point.
    release._ballController = &controller;

    // Its trail: a few translucent ghosts of it, on their own objects so they stay where it was.
    auto& trail = ball.AddComponent<BallTrail>();
    Color ghostColor = settings.ballColor;
    ghostColor.a = kTrailAlpha;
    // One material serves every ghost of this ball, so changing its colour or alpha changes them
    // all; a fade for a single ghost needs some other means.
    const auto ghostMaterial = Material::Transparent(ghostColor, engine::Shading::Unlit);
    for (int i = 0; i < kTrailGhosts; ++i) {
        GameObject& ghost =
            scene.CreateObject(std::string(settings.isBot ? "Bot" : "Player") + " Ball Ghost");
        Shape(scene, "View", ghost.transform(), primitives::Sphere(), Vector3(2.0f * kBallRadius),
              ghostMaterial);
        // Ghosts start inactive, otherwise they would all be drawn at the origin before the first
        // throw.
        ghost.SetActive(false);
        trail._ghosts.emplace_back(&ghost);
    }
    trail._minSpeed = kTrailMinSpeed;
    return controller;
}

}  // namespace

// Leaves isBot false and both score panels null; a caller that wants the displays sets them before
// building. The joystick is kept by address, so it must outlive the character.
CharacterSettings CharacterSettings::Player(AbstractJoystickControl& joystick) {
    CharacterSettings settings;
    settings.spot = tuning::kPlayerSpot;
    settings.bodyColor = tuning::kPlayerColor;
    settings.ballColor = kPlayerBallColor;
    settings.joystick = &joystick;
    return settings;
}

// Leaves the joystick null on purpose: that null is what makes BuildCharacter add a
// BotJoystickController and report it in the rig.
CharacterSettings CharacterSettings::Bot() {
    CharacterSettings settings;
    settings.isBot = true;
    settings.spot = tuning::kBotSpot;
    settings.bodyColor = tuning::kBotColor;
    settings.ballColor = kBotBallColor;
    return settings;
}

CharacterRig BuildCharacter(Scene& scene, const CharacterSettings& settings) {
    CharacterRig rig;
    // The lambda fills the local rig by reference and the rig is returned straight afterwards, so
    // this relies on the build running to its end inside the call.
    scene.Instantiate([&](Scene& s) -> GameObject& {
        const std::string name = settings.isBot ? "Bot" : "Player";
        GameObject& root = s.CreateObject(name + " Rig");
        root.transform().SetPosition(settings.spot);
        rig.root = &root;

        // The character: a free body kept upright, on the characters' layer.
        GameObject& character = Node(s, name, root.transform(), {0.0f, kStandHeight, 0.0f});
        character.SetTag(Tags::Player);
        character.SetLayer(Layers::Player);
        auto& body = character.AddComponent<engine::Rigidbody>();
        body.SetMass(kCharacterMass);
        // Without the frozen rotation an upright capsule would topple at the first off-centre
        // push.
        body.SetConstraints(engine::kFreezeRotation);
        auto& capsule = character.AddComponent<engine::CapsuleCollider>();
        // The same radius and height shape the drawn pill in BodyMesh, so the figure touches
        // things where it appears to.
        capsule.SetRadius(kBodyRadius);
        capsule.SetHeight(kBodyHeight);

        // What a teleport hides: the figure, its hands and the held ball.
        GameObject& figure = Node(s, "Figure", character.transform(), Vector3(0.0f));
        auto skin = Material::Lit(settings.bodyColor);
        rig.bodyView = &Shape(s, "Body", figure.transform(), BodyMesh(), Vector3(1.0f), skin);
        rig.bodyView->SetCastShadows(true);
        // The eyes sit 0.17 m either side of the middle, 0.34 m apart. With the pill's 0.5 m
        // radius and a 0.22 m eye, the front of the white reaches 0.41 + 0.11 = 0.52 m, so it
        // bulges out of the body instead of being buried in it.
        rig.eyes[0] = &Eye(s, "Left Eye", figure.transform(), {-0.17f, 0.3f, -0.41f});
        rig.eyes[1] = &Eye(s, "Right Eye", figure.transform(), {0.17f, 0.3f, -0.41f});

        auto ballMaterial = Material::Lit(settings.ballColor);
        // Each link of this chain has its own job: the spot is handed to the placeholder
        // controller, the grip holds a fixed offset, and the held ball is handed to
        // HandBallController. Two components thus do not write the same transform, and their
        // movements add up.
        GameObject& ballSpot = Node(s, "Ball Spot", figure.transform(), kBallSpotOffset);
        GameObject& grip = Node(s, "Grip", ballSpot.transform(), kGripOffset);
        GameObject& heldBall = Node(s, "Held Ball", grip.transform(), Vector3(0.0f));
        Shape(s, "View", heldBall.transform(), primitives::Sphere(), Vector3(2.0f * kBallRadius),
              ballMaterial);
        // The hand targets are children of the held ball, so they travel with it without any code
        // of their own.
        GameObject& leftGrip = Node(s, "Left Grip", heldBall.transform(), {-kHandSpacing, 0.0f, 0.0f});
        GameObject& rightGrip = Node(s, "Right Grip", heldBall.transform(), {kHandSpacing, 0.0f, 0.0f});

        // The held ball's place in the figure's space: spot and grip are unrotated and unscaled,
        // so their offsets simply add. The hands, which are direct children of the figure, thereby
        // start exactly on their grips.
        const Vector3 held = kBallSpotOffset + kGripOffset;
        auto handSkin = Material::Lit(Lighter(settings.bodyColor, 0.3f));
        engine::Rigidbody& leftHand =
            Hand(s, "Left Hand", figure.transform(), held - Vector3(kHandSpacing, 0, 0), handSkin);
        engine::Rigidbody& rightHand =
            Hand(s, "Right Hand", figure.transform(), held + Vector3(kHandSpacing, 0, 0), handSkin);
        auto& resetter = figure.AddComponent<BodyResetter>();

        BallController& ball = Ball(s, settings, ballMaterial, heldBall.transform());
        rig.ball = &ball;

        // Neither its own ball nor its hands push the character.
        auto* ballCollider = ball.gameObject().GetComponent<engine::SphereCollider>();
        auto* leftCollider = leftHand.gameObject().GetComponent<engine::SphereCollider>();
        auto* rightCollider = rightHand.gameObject().GetComponent<engine::SphereCollider>();
        auto& ownBall = character.AddComponent<IgnoreColliders>();
        // Pairs are formed across the two groups: the ball against the capsule and both hands
        // here, then the capsule against both hands below. The throwers' colliders are not paired
        // with each other, so a ball can still strike the opponent.
        ownBall._groupA = {ballCollider};
        ownBall._groupB = {&capsule, leftCollider, rightCollider};
        auto& ownHands = character.AddComponent<IgnoreColliders>();
        ownHands._groupA = {&capsule};
        ownHands._groupB = {leftCollider, rightCollider};

        AbstractJoystickControl* joystick = settings.joystick;
        // The choice depends on the missing joystick, not on isBot. From here on the local pointer
        // is non-null, and both the held ball and the player controller must receive this same
        // one, or the aim shown would differ from the throw.
        if (!joystick) {
            auto& botJoystick = character.AddComponent<BotJoystickController>();
            botJoystick._maxDistance = kJoystickLength;
            rig.botJoystick = &botJoystick;
            joystick = &botJoystick;
        }

        auto& teleport = character.AddComponent<TeleportVisualFeedback>();
        // The flashes hang under the root rather than the figure, so they stay visible while a
        // teleport hides the figure, and they are not dragged along by the character's body.
        teleport._startTransform = &Flash(s, "Teleport Out", root.transform(), settings.bodyColor);
        teleport._endTransform = &Flash(s, "Teleport In", root.transform(), settings.bodyColor);

        auto& heldBallMover = character.AddComponent<HandBallController>();
        heldBallMover._ballView = &heldBall.transform();
        heldBallMover._joystickControl = joystick;
        heldBallMover._maxRadius = kHeldBallMaxRadius;
        auto& hands = character.AddComponent<HandsFollowBallController>();
        hands._leftHand = &leftHand;
        hands._rightHand = &rightHand;
        hands._leftHandFollowTarget = &leftGrip.transform();
        hands._rightHandFollowTarget = &rightGrip.transform();
        auto& placeholder = character.AddComponent<BallPlaceholderController>();
        placeholder._ballController = &heldBallMover;
        placeholder._handsFollowBallController = &hands;
        placeholder._bodyResetter = &resetter;
        placeholder._ballPlaceholder = &ballSpot.transform();

        auto& baskets = character.AddComponent<PlayerScoreManager>();
        baskets._ballController = &ball;
        baskets._ballScorePanel = settings.ballScorePanel;
        auto& bricks = character.AddComponent<PlayerDemolishScoreManager>();
        bricks._ballController = &ball;
        bricks._demolishScorePanel = settings.demolishScorePanel;
        rig.scoreManager = &baskets;
        rig.demolishScoreManager = &bricks;

        // Wired after the parts above because it ties them together: joystick, ball, held-ball
        // visuals, teleport flashes and both counters.
        auto& player = character.AddComponent<PlayerController>();
        player._joystickControl = joystick;
        player._ballController = &ball;
        player._ballPlaceholderController = &placeholder;
        player._teleportVisualFeedback = &teleport;
        player._playerScoreManager = &baskets;
        player._playerDemolishScoreManager = &bricks;
        player._body = &body;
        player._toDisable = &figure;
        player._velocityModifier = kVelocityModifier;
        // Clear of the side walls, and no higher than the camera frames the arrival's flash.
        const float depth = PlayerController::kPlaneTolerance;
        // A thin slab around the play plane z = 0, running from -depth to depth. Its heights are
        // for the character's centre, so the lower bound is the standing height and not the
        // ground.
        player._landingArea =
            engine::Bounds::FromMinMax({-cameratuning::kLandingHalfWidth, kStandHeight, -depth},
                                       {cameratuning::kLandingHalfWidth, cameratuning::kLandingTop, depth});
        rig.player = &player;
        rig.resettables = {&ball, &player, &placeholder};
        return root;
    });
    return rig;
}

// Call once both characters are built. Each controller keeps the other's transform, not a copy of
// its position, so the check can follow a moving opponent, and neither may be used after the other
// is destroyed.
void KeepLandingsApart(PlayerController& a, PlayerController& b) {
    a._keepClearOf = &b.transform();
    b._keepClearOf = &a.transform();
    a._clearance = b._clearance = kBodyClearance;
}

void BuildHitSparks(Scene& scene) {
    scene.Instantiate([](Scene& s) -> GameObject& {
        GameObject& holder = s.CreateObject("Hit Sparks");
        // The template is a function that builds a fresh burst in the scene it is given. It
        // captures nothing, so it can be kept and run long after this build has returned;
        // capturing the outer scene or holder by reference would break that.
        holder.AddComponent<BallHitParticleCreator>()._particleTemplate = [](Scene& t) -> GameObject& {
            GameObject& burst = t.CreateObject("Sparks");
            burst.AddComponent<ParticleSystem>().settings =
                engine::ParticleSettingsBuilder()
                    .Burst(0.5f, 12)
                    .PlayOnAwake()
                    .InWorld()
                    .Emitter(ParticleSystem::Shape::Sphere, 0.05f)
                    .Lifetime(0.2f, 0.4f)
                    .Speed(1.5f, 3.5f)
                    .Size(0.06f, 0.13f)
                    .Colors(kSparkColor, kSparkColorAlternative)
                    .Gravity(0.5f)
                    .Drag(2.0f)
                    .SizeOverLifetime(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f))
                    .Build();
            return burst;
        };
        return holder;
    });
}

void BuildBlastDust(Scene& scene, BallController& playerBall, BallController& botBall) {
    scene.Instantiate([&](Scene& s) -> GameObject& {
        GameObject& holder = s.CreateObject("Blast Dust");
        auto& dust = holder.AddComponent<BlastDust>();
        // Ties each ball to its side's brick colour. The balls are kept by address, so they must
        // live as long as this effect.
        dust._throwers = {{&playerBall, tuning::kPlayerBrickColor}, {&botBall, tuning::kBotBrickColor}};
        dust._mostSpread = kMostBlastSpread;

        // Chips: small, quick, falling; world space, so a moving emitter leaves them where they flew.
        auto& chips = Node(s, "Chips", holder.transform(), Vector3(0.0f)).AddComponent<ParticleSystem>();
        // No burst is set here: the count comes from the limits passed to BlastDust below. The
        // size curve keeps a chip whole until 60% of its life and then shrinks it to nothing, so
        // one that lives 0.5 s starts shrinking at 0.3 s and is at half size at 0.4 s.
        chips.settings = engine::ParticleSettingsBuilder()
                             .InWorld()
                             .MaxParticles(kChipCap)
                             .Emitter(ParticleSystem::Shape::Sphere, 0.15f)
                             .Lifetime(0.5f, 0.9f)
                             .Speed(2.0f, 4.5f)
                             .Size(0.07f, 0.14f)
                             .Spin({0.0f, 360.0f}, {-540.0f, 540.0f})
                             .Colors(Color::White(), kChipColorAlternative)
                             .Gravity(1.2f)
                             .Drag(1.0f)
                             .SizeOverLifetime(engine::AnimationCurve::Linear(0.6f, 1.0f, 1.0f, 0.0f))
                             .Build();
        dust._chips = {
            .system = &chips, .perBrick = kChipsPerBrick, .least = kLeastChips, .most = kMostChips};

        // Dust: big soft puffs drifting out slowly, growing as they fade.
        auto& puffs = Node(s, "Dust", holder.transform(), Vector3(0.0f)).AddComponent<ParticleSystem>();
        // Slightly negative gravity lets the puffs rise. Their size runs from 0.6 to 1.4 times the
        // starting one, so a 0.5 m puff grows from 0.3 m to 0.7 m, while the gradient takes its
        // alpha from 1 to 0 and it vanishes without a pop.
        puffs.settings = engine::ParticleSettingsBuilder()
                             .InWorld()
                             .MaxParticles(kDustCap)
                             .Emitter(ParticleSystem::Shape::Sphere, 0.2f)
                             .Lifetime(0.8f, 1.3f)
                             .Speed(0.4f, 1.0f)
                             .Size(0.45f, 0.7f)
                             .Colors(kDustColor, kDustColor)
                             .Gravity(-0.05f)
                             .Drag(2.0f)
                             .SizeOverLifetime(engine::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.4f))
                             .ColorOverLifetime(engine::Gradient(
                                 {{0.0f, Color::White()}, {1.0f, Color{1.0f, 1.0f, 1.0f, 0.0f}}}))
                             .Build();
        dust._dust = {.system = &puffs, .perBrick = kDustPerBrick, .least = 1, .most = kMostDust};
        return holder;
    });
}

// The pointer is set inside the build and dereferenced after it, so the lambda must have run by
// then. The reference returned belongs to a component on the holder and is valid as long as that
// object lives.
WinAnimPlayer& BuildWinEffect(Scene& scene) {
    WinAnimPlayer* player = nullptr;
    scene.Instantiate([&player](Scene& s) -> GameObject& {
        GameObject& holder = s.CreateObject("Win Confetti");
        player = &holder.AddComponent<WinAnimPlayer>();
        // Three cannons on the wall's face, the middle one higher, each in two of the game's colours:
        // the wall the player just won bursts, where the eye already is.
        const struct {
            float x;
            Color a;
            Color b;
            float y;
        } cannons[] = {{-3.0f, tuning::kPlayerColor, tuning::kAccentColor, 4.5f},
                       {0.0f, tuning::kAccentColor, Color::White(), 7.0f},
                       {3.0f, tuning::kPlayerColor, Color::White(), 4.5f}};
        for (size_t i = 0; i < 3; ++i) {
            // The -1.5 brings the cannons toward the camera, so the confetti starts in front of
            // the wall rather than inside it.
            GameObject& cannon = Node(s, "Cannon", holder.transform(), {cannons[i].x, cannons[i].y, -1.5f});
            auto& confetti = cannon.AddComponent<ParticleSystem>();
            // Each cannon fires 50 pieces at once and 30 more 0.3 s later, 240 over the three.
            // Unlike the sparks it does not ask to play on awake; starting it is left to the
            // WinAnimPlayer, which gets the sources from left to right.
            confetti.settings = engine::ParticleSettingsBuilder()
                                    .Bursts(1.0f, {{0.0f, 50}, {0.3f, 30}})
                                    .InWorld()
                                    .ConeAngle(20.0f)
                                    .Lifetime(2.0f, 3.0f)
                                    .Speed(8.0f, 12.0f)
                                    .Size(0.12f, 0.22f)
                                    .Spin({0.0f, 360.0f}, {-360.0f, 360.0f})
                                    .Colors(cannons[i].a, cannons[i].b)
                                    .Gravity(0.6f)
                                    .Drag(1.2f)
                                    .Build();
            player->_threeSources[i] = &confetti;
        }
        return holder;
    });
    return *player;
}
