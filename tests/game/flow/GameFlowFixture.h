#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelDataProvider.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/LevelManager.h"
#include "game/ui/AbstractPopup.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/LevelText.h"
#include "game/ui/MainMenuPopup.h"
#include "game/ui/MainPlayerProgressHandler.h"
#include "game/ui/PointerDownHandler.h"
#include "game/ui/UIController.h"
#include "game/walls/WallCubeCreator.h"

namespace flow_test {

/// The game manager with the screens and the level manager it runs with, as bare as they go: no
/// levels (a load leaves an empty wall and says so in the log), every panel an empty object, and a
/// completion detector of the level manager's own that nothing feeds. The game manager's first run
/// loads and shows the menu; play starts as a player starts it, by closing the menu, which puts the
/// game in play and raises LevelStartEvent.
class GameFlow {
public:
    /// Builds the flow's objects; call from inside a scene's Instantiate.
    static GameFlow Build(engine::Scene& s) {
        GameFlow flow;
        engine::GameObject& ui = s.CreateObject("Screens");
        auto panel = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& object = s.CreateObject(name);
            object.transform().SetParent(&ui.transform(), false);
            return object;
        };
        auto& screens = ui.AddComponent<UIController>();
        screens._hapticBtn = &panel("Haptic Button").AddComponent<engine::UiToggle>();
        screens._hapticOn = &panel("Haptic On");
        screens._hapticOff = &panel("Haptic Off");
        screens._levelUpPanel = &panel("Level Up Panel");
        screens._levelUpPanelHandler = &screens._levelUpPanel->AddComponent<AbstractPopup>();
        screens._gameOverPanel = &panel("Game Over Panel");
        screens._gameOverPanelHandler = &screens._gameOverPanel->AddComponent<AbstractPopup>();
        screens._tutorialPanel = &panel("Tutorial");
        screens._levelRestartBtn = &panel("Restart Button");
        engine::GameObject& label = panel("Level Label");
        screens._levelText = &label.AddComponent<LevelText>();
        screens._levelText->_levelText = &label.AddComponent<engine::UiLabel>();
        engine::GameObject& bar = panel("Progress Bar");
        auto& progress = bar.AddComponent<LevelProgressController>();
        progress._levelSlider = &bar.AddComponent<engine::UiSlider>();
        screens._levelProgressController = &bar.AddComponent<MainPlayerProgressHandler>();
        screens._levelProgressController->_defaultProgressController = &progress;
        engine::GameObject& menu = panel("Menu");
        flow.menu = &menu.AddComponent<MainMenuPopup>();
        flow.menu->_pointerDownHandler = &menu.AddComponent<PointerDownHandler>();

        engine::GameObject& game = s.CreateObject("Flow");
        auto& levels = game.AddComponent<LevelManager>();
        levels._levelCompleteDetector = &game.AddComponent<LevelCompleteDetector>();
        levels._levelDataProvider = &game.AddComponent<LevelDataProvider>();
        levels._levelLoader = &game.AddComponent<LevelLoader>();
        levels._levelLoader->_levelContainer = &s.CreateObject("Levels").transform();
        levels._wallCubeCreator = &s.CreateObject("Wall").AddComponent<WallCubeCreator>();
        flow.manager = &game.AddComponent<GameManager>();
        flow.manager->_mainMenuPopup = flow.menu;
        return flow;
    }

    /// Closes the menu, showing it first when it is not up (as a load would): play starts.
    void StartPlay() const {
        menu->Show();
        menu->Hide();
    }

    GameManager* manager = nullptr;
    MainMenuPopup* menu = nullptr;
};

}  // namespace flow_test
