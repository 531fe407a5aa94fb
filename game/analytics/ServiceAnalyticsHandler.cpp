/*
 * Passes level events from the AnalyticsManager on the same object to the process-wide analytics
 * client as progression events, each with an id built from the level index. Start initializes the
 * client before it subscribes, so no event reaches the client ahead of that, and OnDestroy shuts
 * it down.
 */
#include "game/analytics/ServiceAnalyticsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "game/analytics/AnalyticsManager.h"

using engine::Analytics;
using engine::ProgressionStatus;

void ServiceAnalyticsHandler::Start() {
    Analytics::Initialize(_dataFolder);
    _analyticsManager = gameObject().GetComponent<TessikGames::AnalyticsManager>();
    // The manager's events are plain members that exist from its construction, so subscribing
    // works whether or not its own Start has run.
    _analyticsManager->LevelStartEvent.Subscribe(this, &ServiceAnalyticsHandler::OnLevelStart);
    _analyticsManager->LevelFailedEvent.Subscribe(this, &ServiceAnalyticsHandler::OnLevelFailed);
    _analyticsManager->LevelCompletedEvent.Subscribe(this, &ServiceAnalyticsHandler::OnLevelComplete);
}

// The client is process-wide: a later scene (a test's) must not write into this one's folder.
void ServiceAnalyticsHandler::OnDestroy() {
    Analytics::Shutdown();
}

void ServiceAnalyticsHandler::OnLevelStart(int startedLevel) {
    Analytics::SendProgressionEvent(ProgressionStatus::Start, GetLevelId(startedLevel));
}

void ServiceAnalyticsHandler::OnLevelFailed(int failedLevel) {
    Analytics::SendProgressionEvent(ProgressionStatus::Fail, GetLevelId(failedLevel));
}

void ServiceAnalyticsHandler::OnLevelComplete(int completedLevel) {
    Analytics::SendProgressionEvent(ProgressionStatus::Complete, GetLevelId(completedLevel));
}

std::string ServiceAnalyticsHandler::GetLevelId(int level) {
    return "Level_" + std::to_string(level);
}
