/*
 * Collects the state of a running scene into a JSON object and returns it as text. Each value is
 * read from the component that holds it, found by type, and nothing in the scene is changed. A
 * component that is not found gives a fallback value, so the same keys appear for a partly built
 * scene too.
 */
#include "app/scene/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/common/Layers.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"

namespace {

const char* PhaseName(GamePhase phase) {
    switch (phase) {
        case GamePhase::Menu:
            return "menu";
        case GamePhase::Play:
            return "play";
        case GamePhase::Won:
            return "won";
        case GamePhase::Lost:
            return "lost";
    }
    // Reached only by a value outside the four cases; without it such a value would run off the
    // end of the function.
    return "?";
}

}  // namespace

std::string DescribeGameState(const engine::Scene& scene) {
    nlohmann::json state;
    const auto* manager = scene.FindObjectOfType<GameManager>();
    const auto* levels = scene.FindObjectOfType<LevelManager>();
    const auto* wall = scene.FindObjectOfType<WallCubeCreator>();
    // -1 marks a missing level manager, because 0 is a real level index.
    state["level"] = levels ? levels->CurrentLevelIndex() : -1;
    state["phase"] = manager ? PhaseName(manager->Phase()) : "none";
    state["bricks"] = wall ? wall->GetTotalBrickCount() : 0;
    int standing = 0;
    // A brick counts as standing only while it is on the Default layer, so moving one to another
    // layer takes it out of the count.
    for (const WallCube* brick : scene.FindObjectsOfType<WallCube>())
        if (brick->gameObject().layer() == Layers::Default) ++standing;
    state["standing"] = standing;
    const auto* detector = scene.FindObjectOfType<LevelCompleteDetector>();
    const auto count = [](const PlayerDemolishScoreManager* side) {
        return side ? side->GetDemolishedBrickCount() : 0;
    };
    // Both sides use the same component type, so a search by type could not tell them apart; the
    // detector's fields can.
    state["bricksPlayer"] = detector ? count(detector->_mainPlayerDemolishScoreManager) : 0;
    state["bricksBot"] = detector ? count(detector->_botDemolishScoreManager) : 0;
    const auto baskets = [](const PlayerScoreManager* side) { return side ? side->CollectedBalls() : 0; };
    state["basketsPlayer"] = detector ? baskets(detector->_mainPlayerScoreManager) : 0;
    state["basketsBot"] = detector ? baskets(detector->_botScoreManager) : 0;
    state["timeScale"] = scene.time().timeScale();
    const auto* bot = scene.FindObjectOfType<BotThrowingVectorProvider>(true);
    state["botDifficulty"] = bot ? bot->Difficulty() : 0.0f;
    const auto* wallet = scene.FindObjectOfType<PlayerCoinManager>(true);
    state["coins"] = wallet ? wallet->TotalCoins() : 0;
    state["coinsCollected"] = wallet ? wallet->CollectedCoinsInLevel() : 0;
    const auto* upgrades = scene.FindObjectOfType<PlayerUpgradeManager>(true);
    nlohmann::json upgradeLevels = nlohmann::json::array();
    // The null check sits in the loop condition, so without upgrades the result is an empty array.
    // Three slots at levels 2, 0 and 1 give [2,0,1].
    for (int slot = 0; upgrades && slot < upgrades->SlotCount(); ++slot)
        upgradeLevels.push_back(upgrades->GetLevel(slot));
    state["upgrades"] = upgradeLevels;

    state["frames"] = scene.time().frameCount();
    state["time"] = scene.time().time();
    // Without an indent argument dump writes a single line. The keys come out in alphabetical
    // order, not in the order set above.
    return state.dump();
}
