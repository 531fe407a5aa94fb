#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class MainMenuPopup;
class UIController;

/// The overlay: main menu, tutorial hint, level label, progress bar, haptics toggle, restart
/// button and the two level-end panels, wired to the screen controller.
struct Screens {
    UIController* controller = nullptr;
    MainMenuPopup* mainMenu = nullptr;
    /// The bot's brick-score display, shown on levels with a bot.
    engine::GameObject* botScore = nullptr;
};

/// Builds the overlay inside the scene's template build.
Screens BuildScreens(engine::Scene& scene);
