#include "app/scene/Screens.h"

#include "app/scene/Icons.h"
#include "app/scene/Palette.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "app/scene/UiBuild.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "game/player/BallScorePanel.h"
#include "game/player/DemolishScorePanel.h"
#include "game/player/UIBallVisibilityHandler.h"
#include "game/ui/LevelText.h"
#include "game/ui/MainMenuPopup.h"
#include "game/ui/MainPlayerProgressHandler.h"
#include "game/ui/TapToClosePopup.h"
#include "game/ui/UIController.h"
#include "game/ui/VibrationManager.h"

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using namespace uibuild;

namespace {

/// Icons live as long as the process: the overlay holds plain pointers to them.
const engine::Texture* Keep(std::shared_ptr<engine::Texture> texture) {
    static std::vector<std::shared_ptr<engine::Texture>> kept;
    kept.push_back(std::move(texture));
    return kept.back().get();
}

LevelProgressController& ProgressBar(Scene& scene, Transform& canvas) {
    GameObject& bar = Element(scene, "Progress Bar", canvas, {{0.5f, 1.0f}, {0, -250}, {760, 44}});
    Image(bar, {0.1f, 0.13f, 0.28f, 0.55f}, 22);
    GameObject& fill = Stretched(scene, "Fill", bar.transform());
    Image(fill, tuning::kPlayerColor, 22);
    auto& slider = bar.AddComponent<engine::UiSlider>();
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    auto& controller = bar.AddComponent<LevelProgressController>();
    controller._levelSlider = &slider;
    return controller;
}

/// A full-screen panel that closes at the first touch.
TapToClosePopup& EndPanel(Scene& scene, Transform& canvas, const char* name, const char* title, const char* hint,
                          engine::Color titleColor) {
    GameObject& panel = Stretched(scene, name, canvas);
    Image(panel, {0.05f, 0.06f, 0.15f, 0.45f});
    GameObject& card = Element(scene, "Card", panel.transform(), {{0.5f, 0.5f}, {0, 80}, {860, 520}});
    Image(card, tuning::kPanelColor, 60);
    Label(Element(scene, "Title", card.transform(), {{0.5f, 0.5f}, {0, 90}, {800, 160}}), title, 110)
        .SetColor(titleColor);
    Label(Element(scene, "Hint", card.transform(), {{0.5f, 0.5f}, {0, -110}, {800, 100}}), hint, 56);
    auto& popup = panel.AddComponent<TapToClosePopup>();
    popup._pointerDownHandler = &panel.AddComponent<PointerDownHandler>();
    panel.SetActive(false);
    return popup;
}

struct ScoreGroup {
    GameObject* group = nullptr;
    DemolishScorePanel* bricks = nullptr;
    BallScorePanel* baskets = nullptr;
};

/// One side's score under the progress bar, in its colour: a brick and the bricks knocked loose,
/// then a row of ball slots that light up one per basket pass.
ScoreGroup BuildScoreGroup(Scene& scene, Transform& canvas, const char* name, engine::Vector2 corner, float x,
                           engine::Color color) {
    ScoreGroup score;
    // Narrow enough to stay clear of the highest baskets, which hang up to 2 m either side of centre.
    GameObject& group = Element(scene, name, canvas, {corner, {x, -365}, {200, 160}});
    Image(group, tuning::kPanelColor, 40);
    score.group = &group;

    Image(Element(scene, "Brick", group.transform(), {{0.5f, 1.0f}, {-52, -45}, {40, 40}}), color, 6);
    auto& bricks = group.AddComponent<DemolishScorePanel>();
    GameObject& count = Element(scene, "Count", group.transform(), {{0.5f, 1.0f}, {24, -45}, {110, 76}});
    bricks._scoreText = &Label(count, "0", 54);
    bricks._scoreText->SetColor(palette::Lighter(color, 0.35f));
    score.bricks = &bricks;

    auto& baskets = group.AddComponent<BallScorePanel>();
    static const engine::Texture* ball = Keep(icons::Ball());
    for (int i = 0; i < throwtuning::kBallsCountForWin; ++i) {
        const float slotX = 60.0f * (static_cast<float>(i) - 0.5f * static_cast<float>(throwtuning::kBallsCountForWin - 1));
        GameObject& slot = Element(scene, "Basket Slot", group.transform(), {{0.5f, 0.0f}, {slotX, 42}, {50, 50}});
        Image(slot, {1.0f, 1.0f, 1.0f, 0.18f}).SetSprite(ball);
        GameObject& icon = Stretched(scene, "Ball", slot.transform());
        Image(icon, palette::Lighter(color, 0.35f)).SetSprite(ball);
        icon.SetActive(false);
        auto& handler = slot.AddComponent<UIBallVisibilityHandler>();
        handler._ballTransform = &icon.transform();
        baskets._uiBalls.push_back(&handler);
    }
    score.baskets = &baskets;
    return score;
}

}  // namespace

Screens BuildScreens(Scene& scene) {
    Screens screens;
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    Transform& canvas = canvasObject.transform();

    // Before play: the menu over the level, and the drag hint from the second level on.
    GameObject& menu = Stretched(scene, "Main Menu", canvas);
    GameObject& title = Element(scene, "Title", menu.transform(), {{0.5f, 0.5f}, {0, 420}, {1000, 200}});
    Label(title, "WALLOP", 170).SetColor(tuning::kAccentColor);
    // Low on the screen, below the characters' feet.
    GameObject& band = Element(scene, "Band", menu.transform(), {{0.5f, 0.0f}, {0, 110}, {0, 170}});
    band.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});  // edge to edge on any screen
    Image(band, tuning::kPanelColor);
    Label(band, "TAP TO PLAY", 96);
    auto& menuPopup = menu.AddComponent<MainMenuPopup>();
    menuPopup._pointerDownHandler = &menu.AddComponent<PointerDownHandler>();
    menu.SetActive(false);
    screens.mainMenu = &menuPopup;

    // Between the wall's foot and the characters' heads.
    GameObject& tutorial = Element(scene, "Tutorial", canvas, {{0.5f, 0.0f}, {0, 480}, {900, 130}});
    Image(tutorial, {0.1f, 0.13f, 0.28f, 0.6f}, 40);
    Image(Element(scene, "Hand", tutorial.transform(), {{0.0f, 0.5f}, {90, 0}, {96, 96}}), engine::Color::White())
        .SetSprite(Keep(icons::Hand()));
    Label(Element(scene, "Hint", tutorial.transform(), {{0.5f, 0.5f}, {50, 0}, {740, 150}}),
          "Drag to aim, let go to throw", 54);
    tutorial.SetActive(false);

    // Above the menu, so the haptics switch takes touches there: level label, progress bar,
    // restart (top left, in play only), haptics (top right).
    GameObject& level = Element(scene, "Level", canvas, {{0.5f, 1.0f}, {0, -140}, {600, 120}});
    auto& levelText = level.AddComponent<LevelText>();
    levelText._levelText = &Label(level, "Lv. 1", 84);

    LevelProgressController& bar = ProgressBar(scene, canvas);
    auto& progress = canvasObject.AddComponent<MainPlayerProgressHandler>();
    progress._defaultProgressController = progress._multiplayerProgressController = &bar;

    const ScoreGroup player = BuildScoreGroup(scene, canvas, "Player Score", {0.0f, 1.0f}, 120, tuning::kPlayerColor);
    const ScoreGroup bot = BuildScoreGroup(scene, canvas, "Bot Score", {1.0f, 1.0f}, -120, tuning::kBotColor);
    screens.playerBricks = player.bricks;
    screens.playerBaskets = player.baskets;
    screens.botBricks = bot.bricks;
    screens.botBaskets = bot.baskets;
    screens.botScore = bot.group;

    GameObject& restart = Element(scene, "Restart", canvas, {{0.0f, 1.0f}, {120, -140}, {150, 150}});
    Image(restart, tuning::kPanelColor, 75);
    auto& restartButton = restart.AddComponent<engine::UiButton>();
    Image(Element(scene, "Icon", restart.transform(), {{0.5f, 0.5f}, {0, 0}, {96, 96}}), engine::Color::White())
        .SetSprite(Keep(icons::Restart()));

    GameObject& haptic = Element(scene, "Haptics", canvas, {{1.0f, 1.0f}, {-120, -140}, {150, 150}});
    Image(haptic, tuning::kPanelColor, 75);
    auto& toggle = haptic.AddComponent<engine::UiToggle>();
    GameObject& on = Element(scene, "On", haptic.transform(), {{0.5f, 0.5f}, {0, 0}, {96, 96}});
    Image(on, engine::Color::White()).SetSprite(Keep(icons::HapticOn()));
    GameObject& off = Element(scene, "Off", haptic.transform(), {{0.5f, 0.5f}, {0, 0}, {96, 96}});
    Image(off, {1, 1, 1, 0.6f}).SetSprite(Keep(icons::HapticOff()));

    TapToClosePopup& levelUp =
        EndPanel(scene, canvas, "Level Up", "LEVEL CLEARED!", "Tap to go on", tuning::kAccentColor);
    TapToClosePopup& gameOver = EndPanel(scene, canvas, "Game Over", "SO CLOSE!", "Tap to try again", tuning::kBotColor);

    GameObject& controllerObject = scene.CreateObject("UI Controller");
    controllerObject.AddComponent<VibrationManager>();
    auto& controller = controllerObject.AddComponent<UIController>();
    controller._levelProgressController = &progress;
    controller._levelText = &levelText;
    controller._levelUpPanel = &levelUp.gameObject();
    controller._levelUpPanelHandler = &levelUp;
    controller._gameOverPanel = &gameOver.gameObject();
    controller._gameOverPanelHandler = &gameOver;
    controller._tutorialPanel = &tutorial;
    controller._levelRestartBtn = &restart;
    controller._hapticBtn = &toggle;
    controller._hapticOn = &on;
    controller._hapticOff = &off;
    controller._gameOverPopupShowDelay = tuning::kGameOverPopupDelay;
    restartButton.onClick.Subscribe(controller, [&controller] { controller.OnLevelRestartBtnClick(); });
    restart.SetActive(false);
    screens.controller = &controller;
    return screens;
}
