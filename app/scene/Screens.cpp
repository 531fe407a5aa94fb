#include "app/scene/Screens.h"

#include <array>
#include <initializer_list>

#include "app/scene/Icons.h"
#include "app/scene/Palette.h"
#include "app/scene/PanelTuning.h"
#include "app/scene/ScreenLayout.h"
#include "app/scene/ThrowTuning.h"
#include "app/scene/Tuning.h"
#include "app/scene/UiBuild.h"
#include "app/sound/SoundSwitches.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDownArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "game/economy/PlayerUpgradePanel.h"
#include "game/economy/UpgradeButton.h"
#include "game/player/BallScorePanel.h"
#include "game/player/DemolishScorePanel.h"
#include "game/player/UIBallVisibilityHandler.h"
#include "game/ui/CoinUIUpdater.h"
#include "game/ui/FrameTimeOverlay.h"
#include "game/ui/GameOverPanelHandler.h"
#include "game/ui/LeaderMark.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/LevelText.h"
#include "game/ui/LevelUpPanelHandler.h"
#include "game/ui/LossTitle.h"
#include "game/ui/MainMenuPopup.h"
#include "game/ui/MainPlayerProgressHandler.h"
#include "game/ui/PausePanel.h"
#include "game/ui/ProgressColorChanger.h"
#include "game/ui/ProgressFirstPlaceChanger.h"
#include "game/ui/ProgressGroupColorChanger.h"
#include "game/ui/ProgressGroupFirstPlaceHandler.h"
#include "game/ui/ProgressShareFill.h"
#include "game/ui/ScoreGroupUIController.h"
#include "game/ui/ScoreUIController.h"
#include "game/ui/SlowMotionVignette.h"
#include "game/ui/UIController.h"
#include "game/ui/UiCoinAnimation.h"
#include "game/ui/VibrationManager.h"
#include "game/ui/WinBanner.h"

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using namespace uibuild;
using namespace screenlayout;

namespace {

/// Icons live as long as the process: the overlay holds plain pointers to them.
const engine::Texture* Keep(std::shared_ptr<engine::Texture> texture) {
    // A growing vector moves its shared pointers but not the textures they own, so pointers
    // returned earlier stay valid. Each call adds an entry and none is removed, which is why icons
    // used in several places are held in a static by their callers.
    static std::vector<std::shared_ptr<engine::Texture>> kept;
    kept.push_back(std::move(texture));
    return kept.back().get();
}

/// Made once for every image that shows them.
const engine::Texture* CoinSprite() {
    // The static is set on the first call; later calls, and later builds of the screens, get the
    // same texture.
    static const engine::Texture* coin = Keep(icons::Coin());
    return coin;
}
const engine::Texture* BallSprite() {
    static const engine::Texture* ball = Keep(icons::Ball());
    return ball;
}

struct ProgressBarParts {
    LevelProgressController* controller = nullptr;
    ProgressShareFill* shares = nullptr;
};

/// The level's progress toward its end, split by side: both sides' part in the bot's colour, the
/// player's part over it from the left in the player's.
ProgressBarParts ProgressBar(Scene& scene, Transform& canvas) {
    GameObject& bar = Element(scene, "Progress Bar", canvas, hud::kProgressBar);
    Image(bar, {0.1f, 0.13f, 0.28f, 0.55f}, 22);
    GameObject& fill = Stretched(scene, "Fill", bar.transform());
    Image(fill, tuning::kBotColor, 22);
    auto& slider = bar.AddComponent<engine::UiSlider>();
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    GameObject& mine = Stretched(scene, "Player Part", bar.transform());
    GameObject& mineFill = Stretched(scene, "Fill", mine.transform());
    Image(mineFill, tuning::kPlayerColor, 22);
    auto& mineSlider = mine.AddComponent<engine::UiSlider>();
    mineSlider.SetFillRect(mineFill.GetComponent<engine::RectTransform>());
    auto& controller = bar.AddComponent<LevelProgressController>();
    controller._levelSlider = &slider;
    auto& shares = bar.AddComponent<ProgressShareFill>();
    shares._totalSlider = &slider;
    shares._playerSlider = &mineSlider;
    return {&controller, &shares};
}

struct ScoreGroup {
    GameObject* group = nullptr;
    DemolishScorePanel* bricks = nullptr;
    BallScorePanel* baskets = nullptr;
    engine::UiLabel* name = nullptr;
    GameObject* leaderMark = nullptr;
};

/// One side's score under the progress bar, in its colour: its name ("YOU" or the bot's) with the
/// leader's crown, a brick and the bricks knocked loose in digits a tenth of an inch tall on a phone
/// (3 % of a 9:19.5 screen's height), then a row of ball slots that light up one per basket pass.
ScoreGroup BuildScoreGroup(Scene& scene, Transform& canvas, const char* name, engine::Vector2 corner, float x,
                           engine::Color color) {
    ScoreGroup score;
    // Narrow enough to stay clear of the highest baskets, which hang up to 2 m either side of centre.
    GameObject& group = Element(scene, name, canvas,
                                {corner, {x, -(kHudFoot - kScoreHeight / 2)}, {kScoreWidth, kScoreHeight}});
    Image(group, tuning::kPanelColor, 40);
    score.group = &group;

    static const engine::Texture* crown = Keep(icons::Crown());
    GameObject& mark = Element(scene, "Leader", group.transform(), scoregroup::kLeaderMark);
    Image(mark, tuning::kAccentColor).SetSprite(crown);
    mark.SetActive(false);
    score.leaderMark = &mark;
    GameObject& title = Element(scene, "Name", group.transform(), scoregroup::kName);
    score.name = &Label(title, "", text::kScoreName);
    score.name->SetColor(palette::Lighter(color, 0.45f));

    Image(Element(scene, "Brick", group.transform(), scoregroup::kBrick), color, 6);
    auto& bricks = group.AddComponent<DemolishScorePanel>();
    GameObject& count = Element(scene, "Count", group.transform(), scoregroup::kCount);
    bricks._scoreText = &Label(count, "0", text::kBrickCount);
    bricks._scoreText->SetColor(palette::Lighter(color, 0.35f));
    score.bricks = &bricks;

    auto& baskets = group.AddComponent<BallScorePanel>();
    const engine::Texture* ball = BallSprite();
    for (int i = 0; i < throwtuning::kBallsCountForWin; ++i) {
        const float slotX =
            scoregroup::kSlotSpacing *
            (static_cast<float>(i) - 0.5f * static_cast<float>(throwtuning::kBallsCountForWin - 1));
        GameObject& slot = Element(scene, "Basket Slot", group.transform(),
                                   {{0.5f, 0.0f}, {slotX, scoregroup::kSlotY}, scoregroup::kSlotSize});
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

/// The coin counter under the progress bar, between the score groups and above the highest
/// baskets: an icon the flying coins aim at and the balance in short form. Returns the icon.
engine::RectTransform& BuildCoinCounter(Scene& scene, Transform& canvas) {
    GameObject& counter = Element(scene, "Coin Counter", canvas, hud::kCoinCounter);
    Image(counter, tuning::kPanelColor, 40);
    const engine::Texture* coin = CoinSprite();
    GameObject& icon = Element(scene, "Icon", counter.transform(), hud::kCoinCounterIcon);
    Image(icon, paneltuning::kCoinColor).SetSprite(coin);
    GameObject& amount = Element(scene, "Amount", counter.transform(), hud::kCoinCounterAmount);
    auto& score = counter.AddComponent<ScoreUIController>();
    score.type = ScoreType::Coin;
    score._imageTransform = &icon.transform();
    score._scoreText = &Label(amount, "0", text::kCoinBalance);
    score._scoreText->SetColor(palette::Lighter(paneltuning::kCoinColor, 0.3f));
    counter.AddComponent<CoinUIUpdater>()._scoreUIController = &score;
    canvas.gameObject().AddComponent<ScoreGroupUIController>()._scoreUIControllers.push_back(&score);
    return *icon.GetComponent<engine::RectTransform>();
}

/// One upgrade for sale: header, icon and level, and the price pill (green while affordable, under
/// a dim cover while not).
UpgradeButton& BuildUpgradeButton(Scene& scene, Transform& row, float x, const char* header,
                                  const engine::Texture* sprite) {
    GameObject& root = Element(scene, "Upgrade", row, {{0.5f, 0.5f}, {x, 0}, upgrade::kButtonSize});
    Image(root, {0.16f, 0.20f, 0.40f, 0.95f}, 36);
    auto& button = root.AddComponent<UpgradeButton>();
    button._upgradeButton = &root.AddComponent<engine::UiButton>();
    GameObject& headerText = Element(scene, "Header", root.transform(), upgrade::kHeader);
    button._headerText = &Label(headerText, header, text::kUpgradeHeader);
    Image(Element(scene, "Icon", root.transform(), upgrade::kIcon), engine::Color::White()).SetSprite(sprite);
    GameObject& levelText = Element(scene, "Upgrade Level", root.transform(), upgrade::kLevel);
    button._levelText = &Label(levelText, "Lvl 1", text::kUpgradeLevel);

    GameObject& pill = Element(scene, "Price", root.transform(), upgrade::kPrice);
    Image(pill, paneltuning::kUnaffordableColor, 38);
    GameObject& coinPart = Stretched(scene, "Affordable", pill.transform());
    Image(coinPart, paneltuning::kAffordableColor, 38);
    button._coinPart = &coinPart;
    Image(Element(scene, "Coin", pill.transform(), upgrade::kPriceCoin), paneltuning::kCoinColor)
        .SetSprite(CoinSprite());
    GameObject& amount = Element(scene, "Amount", pill.transform(), upgrade::kPriceAmount);
    button._coinAmount = &Label(amount, "0", text::kPrice);

    // The video purchase is off: its display stays hidden, its marks switched off.
    GameObject& rvPart = Element(scene, "Video", root.transform(), upgrade::kPrice);
    button._rvAvailable = &Image(Element(scene, "Ready", rvPart.transform(), upgrade::kVideoMark),
                                 paneltuning::kAffordableColor, 25);
    button._rvNotAvailable = &Image(Element(scene, "Not Ready", rvPart.transform(), upgrade::kVideoMark),
                                    paneltuning::kUnaffordableColor, 25);
    button._rvPart = &rvPart;

    GameObject& inactive = Stretched(scene, "Unavailable", root.transform());
    Image(inactive, {0.04f, 0.05f, 0.12f, 0.5f}, 36);
    button._inactive = &inactive;
    button._activeScaleFactor = paneltuning::kUpgradeActiveScale;
    button._inactiveScaleFactor = paneltuning::kUpgradeInactiveScale;
    return button;
}

/// The row of upgrades along the menu's foot, below the characters' feet: slot 0 the arrow,
/// 1 the ball, 2 the earnings.
PlayerUpgradePanel& BuildUpgradePanel(Scene& scene, Transform& menu, engine::UiLabel*& earningsHeader) {
    GameObject& band =
        Element(scene, "Upgrades", menu, {{0.5f, 0.0f}, {0, kUpgradeBand / 2}, {0, kUpgradeBand}});
    band.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f},
                                                           {1.0f, 0.0f});  // edge to edge on any screen
    Image(band, tuning::kPanelColor);
    auto& panel = band.AddComponent<PlayerUpgradePanel>();
    static const engine::Texture* arrow = Keep(icons::AimArrow());
    panel._upgradeButtons = {
        &BuildUpgradeButton(scene, band.transform(), -upgrade::kButtonSpacing, paneltuning::kArrowHeader,
                            arrow),
        &BuildUpgradeButton(scene, band.transform(), 0, paneltuning::kBallHeader, BallSprite()),
        &BuildUpgradeButton(scene, band.transform(), upgrade::kButtonSpacing, "", CoinSprite()),
    };
    earningsHeader = panel._upgradeButtons[2]->_headerText;
    return panel;
}

// The parts of one result row that the level-end panel needs after the build: the row as a whole,
// the controller of its bar and the label for its percentage.
struct ResultRow {
    GameObject* row = nullptr;
    LevelProgressController* bar = nullptr;
    engine::UiLabel* percent = nullptr;
};

/// One side's result: its leader mark, its bar (fill, head and tick coloured by the group) and
/// its percentage.
ResultRow BuildResultRow(Scene& scene, Transform& group, const char* name, float y) {
    ResultRow result;
    GameObject& row = Element(scene, name, group, {{0.5f, 0.5f}, {0, y}, resultrow::kRowSize});
    result.row = &row;

    GameObject& mark = Element(scene, "Place", row.transform(), resultrow::kPlaceMark);
    auto& place = mark.AddComponent<ProgressFirstPlaceChanger>();
    static const engine::Texture* crown = Keep(icons::Crown());
    GameObject& first = Stretched(scene, "Leader", mark.transform());
    Image(first, tuning::kAccentColor).SetSprite(crown);
    GameObject& other = Element(scene, "Other", mark.transform(), resultrow::kOtherPlace);
    Image(other, {1.0f, 1.0f, 1.0f, 0.35f}, 14);
    place._firstPlaceIndicator = &first;
    place._otherPlaceIndicator = &other;

    // Between the mark and the percentage with a knob's half to spare at either end: at 0 % and at
    // 100 % the knob touches neither.
    GameObject& bar = Element(scene, "Bar", row.transform(), resultrow::kBar);
    Image(bar, {0.05f, 0.07f, 0.16f, 0.8f}, 24);
    GameObject& fill = Stretched(scene, "Fill", bar.transform());
    auto& colour = bar.AddComponent<ProgressColorChanger>();
    colour._progressFillImage = &Image(fill, engine::Color::White(), 24);
    GameObject& head = Element(scene, "Head", bar.transform(), resultrow::kKnob);
    Image(Element(scene, "Ring", head.transform(), resultrow::kKnobRing), engine::Color::White(), 32);
    colour._progressPositionIndicator =
        &Image(Element(scene, "Dot", head.transform(), resultrow::kKnobDot), engine::Color::White(), 23);
    colour._progressPositionSecondaryIndicator =
        &Image(Element(scene, "Tick", head.transform(), resultrow::kKnobTick), engine::Color::White(), 4);
    auto& slider = bar.AddComponent<engine::UiSlider>();
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(head.GetComponent<engine::RectTransform>());
    result.bar = &bar.AddComponent<LevelProgressController>();
    result.bar->_levelSlider = &slider;

    result.percent = &Label(Element(scene, "Percent", row.transform(), resultrow::kPercent), "0%",
                            text::kPercent, engine::TextAlign::Left);
    return result;
}

/// What both level-end panels show: a card with the title, the names, both sides' bars, the
/// reward and the collect button over the screen's middle (where a finger rests), and the coins
/// that fly from the reward (to the coin counter, given after the panel).
template <class Panel>
Panel& BuildLevelEndPanel(Scene& scene, Transform& canvas, const char* name, const char* title,
                          engine::Color titleColor, engine::UiButton*& button,
                          std::vector<engine::UiLabel*>& botNameLabels,
                          engine::UiLabel** titleLabel = nullptr) {
    GameObject& root = Stretched(scene, name, canvas);
    Image(root, {0.05f, 0.06f, 0.15f, 0.55f});
    root.AddComponent<engine::PointerDownArea>();  // the dim backdrop takes touches off the HUD
    auto& panel = root.AddComponent<Panel>();
    GameObject& card = Element(scene, "Card", root.transform(), levelend::kCard);
    Image(card, paneltuning::kCardColor, 60);
    engine::UiLabel& titleText =
        Label(Element(scene, "Title", card.transform(), levelend::kTitle), title, text::kCardTitle);
    titleText.SetColor(titleColor);
    if (titleLabel) *titleLabel = &titleText;

    GameObject& player = Element(scene, "Player Name", card.transform(), levelend::kPlayerName);
    Label(player, paneltuning::kPlayerName, text::kCardWord)
        .SetColor(palette::Lighter(tuning::kPlayerColor, 0.3f));
    GameObject& vs = Element(scene, "VS", card.transform(), levelend::kVs);
    Label(vs, "VS", text::kVs).SetColor(tuning::kAccentColor);
    GameObject& bot = Element(scene, "Bot Name", card.transform(), levelend::kBotName);
    botNameLabels.push_back(&Label(bot, "", text::kCardWord));
    botNameLabels.back()->SetColor(palette::Lighter(tuning::kBotColor, 0.3f));

    GameObject& results = Element(scene, "Results", card.transform(), levelend::kResults);
    const ResultRow mine = BuildResultRow(scene, results.transform(), "Player Result", levelend::kResultRowY);
    const ResultRow theirs = BuildResultRow(scene, results.transform(), "Bot Result", -levelend::kResultRowY);
    results.AddComponent<ProgressGroupColorChanger>()._colors = {tuning::kPlayerColor, tuning::kBotColor};
    results.AddComponent<ProgressGroupFirstPlaceHandler>();

    const engine::Texture* coin = CoinSprite();
    GameObject& reward = Element(scene, "Reward", card.transform(), levelend::kReward);
    Image(Element(scene, "Coin", reward.transform(), levelend::kRewardCoin), paneltuning::kCoinColor)
        .SetSprite(coin);
    GameObject& amount = Element(scene, "Amount", reward.transform(), levelend::kRewardAmount);
    engine::UiLabel& rewardText = Label(amount, "0", text::kReward);
    rewardText.SetColor(palette::Lighter(paneltuning::kCoinColor, 0.3f));

    GameObject& collect = Element(scene, "Collect", card.transform(), levelend::kCollect);
    Image(collect, paneltuning::kCollectColor, 75);
    Label(collect, "COLLECT", text::kCall);
    button = &collect.AddComponent<engine::UiButton>();

    // Last on the card, so the coins pass over all of it; each starts on the reward and sprays around above
    // it.
    GameObject& coins = Element(scene, "Flying Coins", card.transform(), levelend::kFlyingCoins);
    auto& animation = coins.AddComponent<UiCoinAnimation>();
    GameObject& spray = Element(scene, "Spray Centre", coins.transform(), levelend::kSprayCentre);
    animation._coinPosition = spray.GetComponent<engine::RectTransform>();
    animation._sprayDuration = paneltuning::kCoinSprayDuration;
    animation._flightDuration = paneltuning::kCoinFlightDuration;
    animation._movementRange = paneltuning::kCoinSprayRange;
    animation._delayBeforeFlight = paneltuning::kCoinFlightStagger;
    for (int i = 0; i < paneltuning::kFlyingCoins; ++i) {
        GameObject& flyer = Element(scene, "Coin", coins.transform(), levelend::kFlyingCoin);
        Image(flyer, paneltuning::kCoinColor).SetSprite(coin);
        flyer.SetActive(false);
        animation._coins.push_back(flyer.GetComponent<engine::RectTransform>());
    }

    panel._mainPlayerProgressController = mine.bar;
    panel._botProgressController = theirs.bar;
    panel._coinAnimation = &animation;
    panel._currentRewardText = &rewardText;
    panel._vsText = &vs;
    panel._mainPlayerName = &player;
    panel._opponentName = &bot;
    panel._botProgress = theirs.row;
    panel._mainPlayerProgressText = mine.percent;
    panel._botProgressText = theirs.percent;
    root.SetActive(false);
    return panel;
}

/// An on/off switch in the top row, with an icon for each state.
struct Switch {
    engine::UiToggle* toggle;
    GameObject* on;
    GameObject* off;
};

Switch BuildSwitch(Scene& scene, Transform& canvas, const char* name, Place place,
                   std::shared_ptr<engine::Texture> onIcon, std::shared_ptr<engine::Texture> offIcon) {
    GameObject& button = Element(scene, name, canvas, place);
    Image(button, tuning::kPanelColor, 75);
    auto& toggle = button.AddComponent<engine::UiToggle>();
    GameObject& on = Element(scene, "On", button.transform(), hud::kButtonIcon);
    Image(on, engine::Color::White()).SetSprite(Keep(std::move(onIcon)));
    GameObject& off = Element(scene, "Off", button.transform(), hud::kButtonIcon);
    Image(off, {1, 1, 1, 0.6f}).SetSprite(Keep(std::move(offIcon)));
    return {&toggle, &on, &off};
}

/// A text button on a card: a rounded pill with its word.
engine::UiButton& CardButton(Scene& scene, Transform& card, const char* name, const char* word, float y,
                             engine::Color color) {
    GameObject& button = Element(scene, name, card, {{0.5f, 0.5f}, {0, y}, pausecard::kRowSize});
    Image(button, color, 75);
    Label(button, word, text::kCardButton);
    return button.AddComponent<engine::UiButton>();
}

/// A switch row on the pause card: its word, the icons of its two states, and a press that flips
/// the HUD switch it mirrors.
PausePanel::MirroredSwitch CardSwitch(Scene& scene, Transform& card, const char* name, const char* word,
                                      float y, const Switch& hud, std::shared_ptr<engine::Texture> onIcon,
                                      std::shared_ptr<engine::Texture> offIcon, engine::UiButton*& press) {
    GameObject& row = Element(scene, name, card, {{0.5f, 0.5f}, {0, y}, pausecard::kRowSize});
    Image(row, tuning::kPanelColor, 75);
    Label(Element(scene, "Word", row.transform(), pausecard::kSwitchWord), word, text::kCardWord);
    GameObject& on = Element(scene, "On", row.transform(), pausecard::kSwitchIcon);
    Image(on, engine::Color::White()).SetSprite(Keep(std::move(onIcon)));
    GameObject& off = Element(scene, "Off", row.transform(), pausecard::kSwitchIcon);
    Image(off, {1, 1, 1, 0.6f}).SetSprite(Keep(std::move(offIcon)));
    press = &row.AddComponent<engine::UiButton>();
    return {hud.toggle, &on, &off};
}

/// The pause button in play, and the panel it opens over everything: resume, restart and the
/// haptics, sound and music switches (which mirror the HUD's).
PausePanel& BuildPausePanel(Scene& scene, Transform& canvas, const Switch& haptic, const Switch& sound,
                            const Switch& music) {
    GameObject& button = Element(scene, "Pause", canvas, hud::kPause);
    Image(button, tuning::kPanelColor, 50);
    for (float x : {-hud::kPauseBarX, hud::kPauseBarX})
        Image(Element(scene, "Bar", button.transform(), {{0.5f, 0.5f}, {x, 0}, hud::kPauseBarSize}),
              engine::Color::White(), 6);
    auto& pauseButton = button.AddComponent<engine::UiButton>();

    GameObject& root = Stretched(scene, "Pause Panel", canvas);
    Image(root, {0.05f, 0.06f, 0.15f, 0.6f});
    root.AddComponent<engine::PointerDownArea>();  // play underneath takes no touch
    GameObject& card = Element(scene, "Card", root.transform(), pausecard::kCard);
    Image(card, paneltuning::kCardColor, 60);
    Label(Element(scene, "Title", card.transform(), pausecard::kTitle), "PAUSED", text::kCardTitle)
        .SetColor(tuning::kAccentColor);
    engine::UiButton& resume = CardButton(scene, card.transform(), "Resume", "RESUME", pausecard::kResumeY,
                                          paneltuning::kCollectColor);
    engine::UiButton& restart = CardButton(scene, card.transform(), "Restart Level", "RESTART",
                                           pausecard::kRestartY, tuning::kPanelColor);

    // On an object of its own: the panel and the button it shows and hides come and go.
    auto& panel = scene.CreateObject("Pause Controller").AddComponent<PausePanel>();
    panel._panel = &root;
    panel._pauseButton = &button;
    std::array<engine::UiButton*, 3> presses{};
    panel._switches = {
        CardSwitch(scene, card.transform(), "Haptics Switch", "HAPTICS", pausecard::kHapticsY, haptic,
                   icons::HapticOn(), icons::HapticOff(), presses[0]),
        CardSwitch(scene, card.transform(), "Sound Switch", "SOUND", pausecard::kSoundY, sound,
                   icons::SoundOn(), icons::SoundOff(), presses[1]),
        CardSwitch(scene, card.transform(), "Music Switch", "MUSIC", pausecard::kMusicY, music,
                   icons::MusicOn(), icons::MusicOff(), presses[2]),
    };
    for (size_t i = 0; i < presses.size(); ++i)
        presses[i]->onClick.Subscribe(panel, [&panel, i] { panel.ToggleSwitch(i); });
    pauseButton.onClick.Subscribe(panel, [&panel] { panel.Pause(); });
    resume.onClick.Subscribe(panel, [&panel] { panel.Resume(); });
    restart.onClick.Subscribe(panel, [&panel] { panel.Restart(); });
    return panel;
}

}  // namespace

Screens BuildScreens(Scene& scene) {
    Screens screens;
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    Transform& canvas = canvasObject.transform();

    // First, under everything: the cool edges of slow motion while the player aims.
    GameObject& vignette = Stretched(scene, "Slow Motion", canvas);
    auto& vignetteImage = Image(vignette, {0.35f, 0.6f, 1.0f, 0.0f});
    vignetteImage.SetSprite(Keep(icons::Vignette()));
    auto& slowMotion = canvasObject.AddComponent<SlowMotionVignette>();
    slowMotion._image = &vignetteImage;
    slowMotion._alpha = 0.75f;

    // Before play: the menu over the level, the upgrades along its foot, and the drag hint from
    // the second level on.
    GameObject& menu = Stretched(scene, "Main Menu", canvas);
    // Title and "tap to play" under the HUD, the upgrades and the hint along the foot: the camera
    // frames the level in the band between (ScreenLayout.h).
    GameObject& title = Element(scene, "Title", menu.transform(), mainmenu::kTitle);
    Label(title, "WALLOP", text::kHeadline).SetColor(tuning::kAccentColor);
    Label(Element(scene, "Play", menu.transform(), mainmenu::kTapToPlay), "TAP TO PLAY", text::kCall);
    auto& menuPopup = menu.AddComponent<MainMenuPopup>();
    menuPopup._pointerDownHandler = &menu.AddComponent<PointerDownHandler>();
    screens.upgradePanel = &BuildUpgradePanel(scene, menu.transform(), screens.earningsHeader);
    menu.SetActive(false);
    screens.mainMenu = &menuPopup;

    // Just above the upgrades, below the characters' feet: the hand beside the words, not under them.
    GameObject& tutorial = Element(scene, "Tutorial", canvas, mainmenu::kHint);
    Image(tutorial, {0.1f, 0.13f, 0.28f, 0.6f}, 40);
    Image(Element(scene, "Hand", tutorial.transform(), mainmenu::kHintHand), engine::Color::White())
        .SetSprite(Keep(icons::Hand()));
    Label(Element(scene, "Hint", tutorial.transform(), mainmenu::kHintWords), "Drag to aim, let go to throw",
          text::kHint);
    tutorial.SetActive(false);

    // Above the menu, so the switches take touches there: level label, progress bar, restart
    // (top left, in play only), music, sound and haptics switches.
    GameObject& level = Element(scene, "Level", canvas, hud::kLevelLabel);
    auto& levelText = level.AddComponent<LevelText>();
    levelText._levelText = &Label(level, "Lv. 1", text::kLevel);

    const ProgressBarParts bar = ProgressBar(scene, canvas);
    auto& progress = canvasObject.AddComponent<MainPlayerProgressHandler>();
    progress._defaultProgressController = progress._multiplayerProgressController = bar.controller;
    screens.progressShares = bar.shares;

    const ScoreGroup player = BuildScoreGroup(scene, canvas, "Player Score", {0.0f, 1.0f},
                                              kScoreSideInset + kScoreWidth / 2, tuning::kPlayerColor);
    const ScoreGroup bot = BuildScoreGroup(scene, canvas, "Bot Score", {1.0f, 1.0f},
                                           -(kScoreSideInset + kScoreWidth / 2), tuning::kBotColor);
    player.name->SetText(paneltuning::kPlayerName);
    screens.botNameLabels.push_back(bot.name);
    auto& leader = canvasObject.AddComponent<LeaderMark>();
    leader._mainPlayerMark = player.leaderMark;
    leader._botMark = bot.leaderMark;
    screens.leader = &leader;
    screens.playerBricks = player.bricks;
    screens.playerBaskets = player.baskets;
    screens.botBricks = bot.bricks;
    screens.botBaskets = bot.baskets;
    screens.botScore = bot.group;

    GameObject& restart = Element(scene, "Restart", canvas, hud::kRestart);
    Image(restart, tuning::kPanelColor, 75);
    auto& restartButton = restart.AddComponent<engine::UiButton>();
    Image(Element(scene, "Icon", restart.transform(), hud::kButtonIcon), engine::Color::White())
        .SetSprite(Keep(icons::Restart()));

    // Sound beside haptics on the right; music beside restart on the left, the row's last room.
    const Switch haptic =
        BuildSwitch(scene, canvas, "Haptics", hud::kHaptics, icons::HapticOn(), icons::HapticOff());
    const Switch sound =
        BuildSwitch(scene, canvas, "Sound", hud::kSound, icons::SoundOn(), icons::SoundOff());
    const Switch music =
        BuildSwitch(scene, canvas, "Music", hud::kMusic, icons::MusicOn(), icons::MusicOff());

    // The panels come before the coin counter, so the counter stays bright above their backdrop
    // while the coins fly into it.
    // Over the wall's middle, under the panels that come after it.
    GameObject& banner = Element(scene, "Win Banner", canvas, mainmenu::kWinBanner);
    Image(banner, {0.10f, 0.13f, 0.28f, 0.72f}, 60);
    Label(Element(scene, "Text", banner.transform(), mainmenu::kWinBannerText), "YOU WIN!", text::kHeadline)
        .SetColor(tuning::kAccentColor);
    canvasObject.AddComponent<WinBanner>()._banner = &banner;

    engine::UiButton* nextLevelButton = nullptr;
    engine::UiButton* continueButton = nullptr;
    auto& levelUp =
        BuildLevelEndPanel<LevelUpPanelHandler>(scene, canvas, "Level Up", "LEVEL CLEARED!",
                                                tuning::kAccentColor, nextLevelButton, screens.botNameLabels);
    levelUp._nextLevelButton = nextLevelButton;
    nextLevelButton->onClick.Subscribe(levelUp, [&levelUp] { levelUp.OnNextLevelBtnClick(); });
    engine::UiLabel* lossTitle = nullptr;
    auto& gameOver =
        BuildLevelEndPanel<GameOverPanelHandler>(scene, canvas, "Game Over", "SO CLOSE!", tuning::kBotColor,
                                                 continueButton, screens.botNameLabels, &lossTitle);
    screens.lossTitle = &gameOver.gameObject().AddComponent<LossTitle>();
    screens.lossTitle->_title = lossTitle;
    gameOver._continueButton = continueButton;
    continueButton->onClick.Subscribe(gameOver, [&gameOver] { gameOver.OnContinueBtnClick(); });
    engine::RectTransform& coinIcon = BuildCoinCounter(scene, canvas);
    screens.pause = &BuildPausePanel(scene, canvas, haptic, sound, music);
    levelUp._coinAnimation->_flightDestination = gameOver._coinAnimation->_flightDestination = &coinIcon;
    screens.levelUp = &levelUp;
    screens.gameOver = &gameOver;

    // For developers, over everything in the bottom-left corner.
    GameObject& frameTimes = Element(scene, "Frame Times", canvas, hud::kFrameTimes);
    Image(frameTimes, {0.0f, 0.0f, 0.0f, 0.6f}, 10);
    auto& overlay = canvasObject.AddComponent<FrameTimeOverlay>();
    overlay._panel = &frameTimes;
    overlay._text = &Label(frameTimes, "", text::kFrameTimes);
    screens.frameTimes = &overlay;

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
    controller._hapticBtn = haptic.toggle;
    controller._hapticOn = haptic.on;
    controller._hapticOff = haptic.off;
    auto& soundSwitches = controllerObject.AddComponent<SoundSwitches>();
    soundSwitches._soundBtn = sound.toggle;
    soundSwitches._soundOn = sound.on;
    soundSwitches._soundOff = sound.off;
    soundSwitches._musicBtn = music.toggle;
    soundSwitches._musicOn = music.on;
    soundSwitches._musicOff = music.off;
    controller._gameOverPopupShowDelay = tuning::kGameOverPopupDelay;
    restartButton.onClick.Subscribe(controller, [&controller] { controller.OnLevelRestartBtnClick(); });
    restart.SetActive(false);
    screens.controller = &controller;
    return screens;
}
