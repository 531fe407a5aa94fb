/*
 * Builds the whole playable scene inside one Instantiate call and returns pointers to the parts a
 * driver needs. The helpers each make one area and take what was built before them, so the calls
 * run in dependency order: camera, arena, wall and basket, screens, input, the two characters, the
 * bot's brain, the level cycle, the economy, then the wiring that joins them. Data reaches the
 * components by writing their fields directly. The level templates are the exception to the single
 * pass: they are stored as functions that refer back to the manifest.
 */
#include "app/scene/GameScene.h"

#include <initializer_list>
#include <utility>

#include "app/content/LevelManifest.h"
#include "app/scene/AimArrow.h"
#include "app/scene/BallView.h"
#include "app/scene/Basket.h"
#include "app/scene/BotTuning.h"
#include "app/scene/Brick.h"
#include "app/scene/CameraRig.h"
#include "app/scene/CharacterLife.h"
#include "app/scene/Characters.h"
#include "app/scene/Economy.h"
#include "app/scene/Icons.h"
#include "app/scene/Screens.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "app/sound/SoundScene.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/bot/BasketPerfectThrowingController.h"
#include "game/bot/BotController.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/economy/LevelEarningsUpgradeHandler.h"
#include "game/flow/GameDifficultyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelDataProvider.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/LevelManager.h"
#include "game/flow/TimeScaleController.h"
#include "game/flow/ViewManager.h"
#include "game/flow/WinAnimPlayer.h"
#include "game/input/JoystickControl.h"
#include "game/input/MouseInputController.h"
#include "game/player/DemolishScorePanel.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameOverPanelHandler.h"
#include "game/ui/LeaderMark.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "game/ui/LossTitle.h"
#include "game/ui/ProgressShareFill.h"
#include "game/walls/WallCubeCreator.h"
#include "game/walls/WallShadow.h"

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vector3;
namespace primitives = engine::Primitives;

namespace {

// Makes a box on Layers::Wall, centred on the position. The size goes to the collider and to the
// scale of a child view, never to the object itself, so children hung on it later keep plain
// metres. A null material leaves out the view, which gives a body that blocks but is not drawn.
GameObject& Solid(Scene& scene, const char* name, const Vector3& position, const Vector3& size,
                  std::shared_ptr<Material> material) {
    // The object's own transform gets a position and no scale. BuildArena relies on that when it
    // hangs the ground's long view under the ground's much shorter body.
    GameObject& object = scene.CreateObject(name);
    object.SetLayer(Layers::Wall);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    if (material) {
        GameObject& view = scene.CreateObject("View", &object.transform());
        view.transform().SetLocalScale(size);
        view.AddComponent<MeshRenderer>(primitives::Cube(), std::move(material));
    }
    return object;
}

// Sets up light, ground, sky and side walls, and hands the view manager the ground's material and
// palette. The material has to be made before the ground's view, since both must hold the same one
// for a recolour to show.
void BuildArena(Scene& scene, ViewManager& view) {
    GameObject& sun = scene.CreateObject("Sun");
    // The direction has a negative y, so the light falls from above, and a positive z, so it also
    // travels away from z = 0 toward the side where the sky stands.
    sun.transform().SetRotation(engine::Rotation::LookRotation({0.35f, -0.8f, 0.45f}));
    sun.AddComponent<engine::Light>();

    // The ground's material is the one the palette recolours, shared by nothing else.
    view._ground = Material::Lit(tuning::kGroundInitial);
    for (const engine::Color& color : tuning::kGroundPalette) view._colors.push_back({color});
    // The ground's body is the arena's floor; its view runs on to the horizon, so no screen shape
    // shows its ends or the sky under it.
    GameObject& ground = Solid(scene, "Ground", {0, -0.5f, 0}, {tuning::kArenaHalfWidth * 4, 1, 8}, nullptr);
    // A child of its own instead of the one Solid can make, because that one would be exactly as
    // big as the collider and would not use the shared material's larger extent. The body's top
    // lies at y = 0: its centre is at -0.5 and it is 1 high.
    GameObject& groundView = scene.CreateObject("View", &ground.transform());
    // Places the front edge at -kGroundViewFront and lets the rest run back. A depth of 100 with a
    // front of 4, for example, would put the centre at 46 and the ends at -4 and 96. The height is
    // centred on the body, so the two tops meet only while kGroundViewSize.y is 1.
    groundView.transform().SetLocalPosition(
        {0.0f, 0.0f, tuning::kGroundViewSize.z * 0.5f - tuning::kGroundViewFront});
    groundView.transform().SetLocalScale(tuning::kGroundViewSize);
    groundView.AddComponent<MeshRenderer>(primitives::Cube(), view._ground);
    // The sky: far behind everything, pale at the horizon and deeper overhead, its foot under the
    // ground's far end.
    GameObject& sky = scene.CreateObject("Sky");
    sky.transform().SetPosition({0.0f, tuning::kSkyBottom, tuning::kSkyDistance});
    engine::Sprite gradient;
    gradient.texture = icons::VerticalGradient(tuning::kSkyHorizonColor, tuning::kSkyZenithColor);
    // The pivot is the middle of the bottom edge, so the object's position is the foot of the sky
    // and kSkyBottom can be read as a height.
    gradient.pivot = {0.5f, 0.0f};
    // Makes the sprite kSkyHeight units tall whatever the texture's resolution. The gradient has
    // 64 rows, so a height of 32 would give 2 pixels per unit.
    gradient.pixelsPerUnit = static_cast<float>(gradient.texture->height()) / tuning::kSkyHeight;
    // The gradient is only 2 pixels wide, so the sprite is stretched sideways to kSkyWidth. The
    // size depends on pixelsPerUnit, which must be set first, and has to be read before the sprite
    // is moved away below.
    sky.transform().SetLocalScale({tuning::kSkyWidth / gradient.size().x, 1.0f, 1.0f});
    sky.AddComponent<engine::SpriteRenderer>(std::move(gradient)).SetSortingOrder(-100);

    // Side walls keep balls and loose bricks in the arena; unseen, just past the screen's edges.
    const float h = tuning::kArenaHeight;
    // The wall is 1 thick and its centre lies half a unit outside, so its inner face is exactly at
    // kArenaHalfWidth. Half the height as the centre puts its foot on the ground at y = 0. The
    // right wall mirrors it.
    Solid(scene, "Left Wall", {-tuning::kArenaHalfWidth - 0.5f, h / 2, 0}, {1, h, 8}, nullptr);
    Solid(scene, "Right Wall", {tuning::kArenaHalfWidth + 0.5f, h / 2, 0}, {1, h, 8}, nullptr);

    // Standing bricks never touch each other: 16,000 static pairs in a big wall cost a quarter
    // of every step otherwise.
    auto& physics = scene.System<engine::PhysicsWorld>();
    // Only this one pair of layers is switched off here. The ground and side walls are on
    // Layers::Wall, so this line does not stop bricks from resting on them.
    physics.SetLayerCollision(Layers::Default, Layers::Default, false);
}

/// A soft blob under the wall, refitted at each level load.
void ShadeWall(Scene& scene, const WallCubeCreator& wall) {
    // The component refers to the wall by address, so the wall creator has to exist before this
    // call and stay in place while the shadow is in use.
    scene.Instantiate([&wall](Scene& s) -> GameObject& {
        // Two objects, so that the quarter turn that lays the blob flat stays on the child and the
        // holder carrying the component keeps an unrotated frame.
        GameObject& holder = s.CreateObject("Wall Shadow");
        GameObject& blob = s.CreateObject("Blob", &holder.transform());
        blob.transform().SetRotation(engine::Rotation::Euler(90.0f, 0.0f, 0.0f));  // flat on the ground
        engine::Sprite sprite;
        sprite.texture = engine::ParticleSystem::DefaultTexture();
        sprite.pixelsPerUnit = static_cast<float>(sprite.texture->width());  // a metre across
        auto& renderer = blob.AddComponent<engine::SpriteRenderer>(std::move(sprite));
        auto& shadow = holder.AddComponent<WallShadow>();
        shadow._wall = &wall;
        shadow._sprite = &renderer;
        shadow._groundHeight = 0.0f;
        shadow._sideMargin = tuning::kWallShadowSideMargin;
        shadow._depth = tuning::kWallShadowDepth;
        shadow._strength = tuning::kWallShadowStrength;
        shadow._fadeHeight = tuning::kWallShadowFadeHeight;
        shadow._leastStrength = tuning::kWallShadowLeastStrength;
        return holder;
    });
}

/// The bot's aim and its turn loop, on its character (below the rig root, which is what the bot's
/// switch shows and hides), aiming at the basket and at the player.
BotController& BuildBotBrain(const CharacterRig& bot, const CharacterRig& player, GameObject& basket) {
    GameObject& character = bot.player->gameObject();
    // This one aim component is shared: the basket throw, the turn loop and, later, the difficulty
    // controller all point to it, so a change of its settings reaches all three.
    auto& aim = character.AddComponent<BotThrowingVectorProvider>();
    aim._basket = &basket.transform();
    aim._mainPlayerTransform = &player.player->transform();
    aim._easyForceRange = bottuning::kEasyForce;
    aim._hardForceRange = bottuning::kHardForce;
    aim._easyDirectionSettings = bottuning::EasyDirections();
    aim._hardDirectionSettings = bottuning::HardDirections();
    aim._joystick = bot.botJoystick;
    // Speed, flight and radius come from the throw tuning and not from the bot's own, so a change
    // to how balls are thrown reaches the bot's aim without a second edit.
    aim._velocityModifier = throwtuning::kVelocityModifier;
    aim._ballFlight = throwtuning::ThrownBallFlight();
    aim._ballRadius = throwtuning::kBallRadius;
    // The tuning is written in degrees and the field takes radians: 45 would arrive as about
    // 0.785.
    aim._basketDescent = glm::radians(bottuning::kBasketDescentDegrees);
    aim._basketMinDescent = glm::radians(bottuning::kBasketMinDescentDegrees);
    aim._basketJitter = bottuning::kBasketJitter;
    auto& basketThrow = character.AddComponent<BasketPerfectThrowingController>();
    basketThrow._botJoystickController = bot.botJoystick;
    basketThrow._botThrowingVectorProvider = &aim;
    // Reads the body from the bot's ball, so the character must be fully built, ball included,
    // before its brain.
    basketThrow._ballBody = bot.ball->Body();
    auto& brain = character.AddComponent<BotController>();
    brain._playerController = bot.player;
    brain._botJoystickController = bot.botJoystick;
    brain._botThrowingVectorProvider = &aim;
    return brain;
}

/// A level template from a manifest entry: its wall is centred on the entry's wall spot.
engine::Prefab LevelTemplate(const LevelEntry& entry) {
    // The returned function keeps a reference to the entry, and each level it builds takes a bare
    // pointer to the entry's picture. The entry must therefore stay at the same address for as
    // long as a level may still be built or played.
    return [&entry](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("Level " + entry.name);
        auto& level = root.AddComponent<Level>();
        GameObject& basketSpot = scene.CreateObject("Basket Spot", &root.transform());
        basketSpot.transform().SetLocalPosition(entry.basket);
        GameObject& wallSpot = scene.CreateObject("Wall Spot", &root.transform());
        // Half the distance between the first and last brick centres. A picture 11 pixels wide has
        // 10 gaps, so the spot moves 5 spacings to the left and the columns then run evenly to
        // both sides of entry.wall. Using the full width would shift the wall by half a spacing.
        const float halfWidth = static_cast<float>(entry.picture->width() - 1) * tuning::kBrickSpacing * 0.5f;
        wallSpot.transform().SetLocalPosition(entry.wall - Vector3(halfWidth, 0, 0));
        level._basketPlaceholder = &basketSpot.transform();
        level._demolishObjectPlaceholder = &wallSpot.transform();
        level._texture = entry.picture.get();
        level._shouldEnableBot = entry.bot;
        level._demolishPercentToCompleteLevel = entry.percent;
        level._botDifficulty = entry.botDifficulty;
        level._normalTimeScale = entry.speed;
        level._basketsToWin = entry.basketsToWin;
        return root;
    };
}

/// What the level cycle loads, resets and watches: the rest of the scene, built before it.
struct LevelFlowParts {
    // All members are references, so whoever fills this in must supply each one, and nothing is
    // copied. The bundle itself is needed only during the BuildLevelFlow call; the objects behind
    // it are pointed to for longer.
    const LevelManifest& manifest;
    const Screens& screens;
    const CharacterRig& player;
    const CharacterRig& bot;
    const BasketRig& basket;
    BotController& botController;
    WallCubeCreator& wall;
    engine::Transform& levelContainer;
    WinAnimPlayer& winEffect;
};

// The two parts later steps ask for: the level manager goes to the economy, the game manager to
// the sounds.
struct LevelFlow {
    LevelManager* levels = nullptr;
    GameManager* manager = nullptr;
};

/// The level cycle on the game's object: the end detector, the loader with one template per
/// manifest level, the level manager with everything a level resets, and the game manager.
LevelFlow BuildLevelFlow(GameObject& game, const LevelFlowParts& parts) {
    // Takes the brick and basket counters of both sides, so both characters must be complete by
    // now. DescribeGameState also reads the counters through these fields.
    auto& detector = game.AddComponent<LevelCompleteDetector>();
    detector._mainPlayerScoreManager = parts.player.scoreManager;
    detector._botScoreManager = parts.bot.scoreManager;
    detector._mainPlayerDemolishScoreManager = parts.player.demolishScoreManager;
    detector._botDemolishScoreManager = parts.bot.demolishScoreManager;
    detector._winAnimPlayer = &parts.winEffect;
    detector._ballsCountForWin = throwtuning::kBallsCountForWin;
    auto& loader = game.AddComponent<LevelLoader>();
    loader._levelContainer = &parts.levelContainer;
    auto& provider = game.AddComponent<LevelDataProvider>();
    // Every manifest entry keeps its level index; one that cannot be played stays an empty slot.
    provider._levelData.resize(static_cast<size_t>(parts.manifest.entryCount));
    // The loop variable has to be a reference, because LevelTemplate holds on to it; a copy would
    // be gone after each pass. With an entryCount of 3 and playable entries at places 0 and 2,
    // slot 1 keeps its default value. Each place must lie below entryCount.
    for (const LevelEntry& entry : parts.manifest.levels)
        provider._levelData[static_cast<size_t>(entry.place)] = {
            LevelTemplate(entry), "\"" + entry.name + "\" (" + entry.picturePath.filename().string() + ")"};
    auto& levels = game.AddComponent<LevelManager>();
    levels._levelLoader = &loader;
    levels._levelDataProvider = &provider;
    levels._levelCompleteDetector = &detector;
    levels._basketController = parts.basket.controller;
    levels._botController = &parts.botController;
    levels._botDemolishScoreUI = parts.screens.botScore;
    // Copies the player's list and appends to it, so the rig's own list is unchanged. The order is
    // the player's parts, the bot's parts, the bot's brain, then the basket. Anything new that
    // must start fresh with each level belongs in this list.
    levels._resettables = parts.player.resettables;
    levels._resettables.insert(levels._resettables.end(), parts.bot.resettables.begin(),
                               parts.bot.resettables.end());
    levels._resettables.push_back(&parts.botController);
    levels._resettables.push_back(parts.basket.controller);
    levels._wallCubeCreator = &parts.wall;
    auto& manager = game.AddComponent<GameManager>();
    manager._mainMenuPopup = parts.screens.mainMenu;
    // Set here and not with the detector's other fields, because the manager does not exist until
    // just above.
    detector._gameManager = &manager;
    return {.levels = &levels, .manager = &manager};
}

/// Gives the panels what they pay from and what they count, and the earnings upgrade its header.
/// Once the economy and both characters are built.
void WireScreens(const Screens& screens, const EconomyRefs& economy, const CharacterRig& player,
                 const CharacterRig& bot) {
    // The element type is spelled out so that both panels convert to their shared base; a bare
    // braced list would need them to have the same type. Both get the reward per brick and the two
    // brick counters.
    for (LevelEndPanel* panel : std::initializer_list<LevelEndPanel*>{screens.levelUp, screens.gameOver}) {
        panel->_coinPerDemolish = economy.coinPerDemolish;
        panel->_mainPlayerDemolishScoreManager = player.demolishScoreManager;
        panel->_botDemolishScoreManager = bot.demolishScoreManager;
    }
    // Only the level-up panel is given the bonus for a level; the game-over panel has just the
    // per-brick reward from the loop above.
    screens.levelUp->_coinPerLevelUp = economy.coinPerLevelUp;
    screens.progressShares->_mainPlayer = screens.leader->_mainPlayer = screens.lossTitle->_mainPlayer =
        player.demolishScoreManager;
    // The three displays must compare the same two counters, so they are set together: the
    // player's above, the bot's here.
    screens.progressShares->_bot = screens.leader->_bot = screens.lossTitle->_bot = bot.demolishScoreManager;
    // Here the wiring runs the other way, from the screens into the economy, which is why it waits
    // until both exist.
    economy.earnings->_upgradeButtonHeader = screens.earningsHeader;
}

}  // namespace

// Everything is made inside one build function, which returns the game object as its root. The
// refs are filled through a captured reference, so this relies on Instantiate running the function
// before it returns.
GameSceneRefs BuildGameScene(Scene& scene, const LevelManifest& manifest) {
    GameSceneRefs refs;
    scene.Instantiate([&manifest, &refs](Scene& s) -> GameObject& {
        GameObject& game = s.CreateObject("Game");
        auto& view = game.AddComponent<ViewManager>();
        // The camera first: the joystick looks the main camera up when it is created.
        const CameraRigRefs camera = BuildCameraRig(s);
        // Needs the view manager added above, since it stores the ground's material and palette
        // there.
        BuildArena(s, view);

        GameObject& container = s.CreateObject("Level Container");
        GameObject& wall = s.CreateObject("Wall");
        auto& wallCreator = wall.AddComponent<WallCubeCreator>();
        UseGameBricks(wallCreator);
        ShadeWall(s, wallCreator);

        const BasketRig basket = BuildBasket(s);
        // Takes the wall and the basket as what it frames, so it comes after both are made.
        FrameArena(s, camera, wallCreator, basket.root->transform());

        // The screens come before the characters, because the score panels are passed into the
        // character settings below.
        Screens screens = BuildScreens(s);

        // The finger: pointer layer and joystick, then the two throwers.
        GameObject& input = s.CreateObject("Input");
        auto& pointer = input.AddComponent<MouseInputController>();
        pointer._unitsPerShortSide = throwtuning::kPointerUnitsPerShortSide;
        auto& joystick = input.AddComponent<JoystickControl>();
        joystick._inputController = &pointer;
        joystick._maxDistance = throwtuning::kJoystickLength;
        // Ties the player's character to the joystick that the pointer drives. The bot's settings
        // take none, and its rig brings its own botJoystick.
        CharacterSettings playerSettings = CharacterSettings::Player(joystick);
        playerSettings.demolishScorePanel = screens.playerBricks;
        playerSettings.ballScorePanel = screens.playerBaskets;
        CharacterRig player = BuildCharacter(s, playerSettings);
        BuildAimArrow(s, player.player->transform(), joystick);
        BuildBallView(s, player);
        CharacterSettings botSettings = CharacterSettings::Bot();
        botSettings.demolishScorePanel = screens.botBricks;
        botSettings.ballScorePanel = screens.botBaskets;
        CharacterRig bot = BuildCharacter(s, botSettings);
        // Needs both throwers, so it can run only after the second character is built.
        KeepLandingsApart(*player.player, *bot.player);
        AddCharacterLife(s, player, /*isMainPlayer*/ true);
        AddCharacterLife(s, bot, /*isMainPlayer*/ false);
        ShakeCameraOnHits(s, camera, player, bot, *basket.controller);
        // Must precede the level flow, which resets the brain, and the difficulty controller,
        // which borrows its aim.
        BotController& botController = BuildBotBrain(bot, player, *basket.root);
        BuildHitSparks(s);
        BuildBlastDust(s, *player.ball, *bot.ball);
        BuildBlastFlyers(s, *player.ball, *bot.ball);
        WinAnimPlayer& winEffect = BuildWinEffect(s);

        const LevelFlow flow = BuildLevelFlow(game, {.manifest = manifest,
                                                     .screens = screens,
                                                     .player = player,
                                                     .bot = bot,
                                                     .basket = basket,
                                                     .botController = botController,
                                                     .wall = wallCreator,
                                                     .levelContainer = container.transform(),
                                                     .winEffect = winEffect});
        // Waits for the level flow because it takes the level manager. The panels and the sounds
        // below read what it returns, so it has to come before them.
        const EconomyRefs economy =
            BuildEconomy(s, player, bot, joystick, *flow.levels, screens.botNameLabels);
        WireScreens(screens, economy, player, bot);
        BuildSounds(s, player, bot, joystick, *basket.controller, *flow.manager, economy, screens.pause);

        auto& timeScale = game.AddComponent<TimeScaleController>();
        timeScale._joystickControl = &joystick;
        timeScale._normalTimeScaleRange = tuning::kNormalTimeScale;
        auto& difficulty = game.AddComponent<GameDifficultyController>();
        difficulty._basketScaler = basket.scaler;
        // BuildBotBrain returns only the turn loop, so the aim is reached through the loop's own
        // field.
        difficulty._botThrowingVectorProvider = botController._botThrowingVectorProvider;
        difficulty._timeScaleController = &timeScale;

        // Plain pointers into the scene: they own nothing and are valid only while the objects
        // they point to exist.
        refs = {.player = player.player,
                .pointer = &pointer,
                .basket = &basket.root->transform(),
                .playerBricks = player.demolishScoreManager,
                .botBricks = bot.demolishScoreManager,
                .playerBaskets = player.scoreManager,
                .botBaskets = bot.scoreManager,
                .bot = bot.player,
                .botJoystick = bot.botJoystick,
                .economy = economy};
        return game;
    });
    return refs;
}
