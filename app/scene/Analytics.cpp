/*
 * Creates one object carrying three analytics components, handing the game manager to the first
 * and the data folder to the second while the build function still runs; the third is given
 * nothing here.
 */
#include "app/scene/Analytics.h"

#include "engine/core/Scene.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/RetentionAnalytics.h"
#include "game/analytics/ServiceAnalyticsHandler.h"

void BuildAnalytics(engine::Scene& scene, GameManager& gameManager, const std::filesystem::path& dataFolder) {
    scene.Instantiate([&](engine::Scene& s) -> engine::GameObject& {
        engine::GameObject& analytics = s.CreateObject("Analytics");
        analytics.AddComponent<TessikGames::AnalyticsManager>()._gameManager = &gameManager;
        analytics.AddComponent<ServiceAnalyticsHandler>()._dataFolder = dataFolder;
        analytics.AddComponent<RetentionAnalytics>();
        return analytics;
    });
}
