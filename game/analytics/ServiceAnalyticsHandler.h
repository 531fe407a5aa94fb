#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "game/analytics/IAnalyticsHandler.h"

namespace TessikGames {
class AnalyticsManager;
}

/// Sends one progression event per level start, failure and completion through the engine's
/// analytics client, which it starts when it first runs and stops when it goes.
class ServiceAnalyticsHandler : public engine::Component, public IAnalyticsHandler {
public:
    /// Starts the client on _dataFolder and follows the AnalyticsManager on the same object.
    void Start() override;
    void OnDestroy() override;
    void OnLevelStart(int startedLevel) override;
    void OnLevelFailed(int failedLevel) override;
    void OnLevelComplete(int completedLevel) override;

    /// "Level_" and the index: the first level is Level_0.
    static std::string GetLevelId(int level);

    /// Where the client writes its events; set in the scene.
    std::filesystem::path _dataFolder;

private:
    TessikGames::AnalyticsManager* _analyticsManager = nullptr;
};
