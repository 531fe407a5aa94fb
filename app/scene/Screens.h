#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
class UiLabel;
}  // namespace engine
class BallScorePanel;
class DemolishScorePanel;
class GameOverPanelHandler;
class LevelUpPanelHandler;
class MainMenuPopup;
class FrameTimeOverlay;
class LeaderMark;
class LossTitle;
class PausePanel;
class ProgressShareFill;
class PlayerUpgradePanel;
class UIController;

/// The overlay: main menu with the upgrade buttons, tutorial hint, level label, progress bar, coin
/// counter, haptics toggle, restart and pause buttons, the two level-end panels and the pause panel, wired to
/// the screen controller.
struct Screens {
    UIController* controller = nullptr;
    MainMenuPopup* mainMenu = nullptr;
    /// Each side's bricks knocked loose and basket passes, on screen during play.
    DemolishScorePanel* playerBricks = nullptr;
    BallScorePanel* playerBaskets = nullptr;
    DemolishScorePanel* botBricks = nullptr;
    BallScorePanel* botBaskets = nullptr;
    /// The bot's whole score group, shown on levels with a bot.
    engine::GameObject* botScore = nullptr;
    LevelUpPanelHandler* levelUp = nullptr;
    GameOverPanelHandler* gameOver = nullptr;
    PlayerUpgradePanel* upgradePanel = nullptr;
    PausePanel* pause = nullptr;
    /// Told both sides' counters once the characters are built.
    ProgressShareFill* progressShares = nullptr;
    LeaderMark* leader = nullptr;
    LossTitle* lossTitle = nullptr;
    FrameTimeOverlay* frameTimes = nullptr;
    /// Every label showing the bot's name (one per panel), for the bot's name changer.
    std::vector<engine::UiLabel*> botNameLabels;
    /// The earnings upgrade's header, which the earnings upgrade writes.
    engine::UiLabel* earningsHeader = nullptr;
};

/// Builds the overlay inside the scene's template build.
Screens BuildScreens(engine::Scene& scene);
