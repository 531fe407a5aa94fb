#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class BallScorePanel;
class DemolishScorePanel;
class MainMenuPopup;
class UIController;

/// The overlay: main menu, tutorial hint, level label, progress bar, haptics toggle, restart
/// button and the two level-end panels, wired to the screen controller.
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
};

/// Builds the overlay inside the scene's template build.
Screens BuildScreens(engine::Scene& scene);
