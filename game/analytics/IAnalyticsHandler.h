#pragma once

/// Something that reports level progression to an analytics service. Level indices count from 0.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    /// Start-up; on handler components, the step that runs when the component first runs.
    virtual void Start() = 0;
    virtual void OnLevelStart(int startedLevel) = 0;
    virtual void OnLevelFailed(int failedLevel) = 0;
    virtual void OnLevelComplete(int completedLevel) = 0;
};
