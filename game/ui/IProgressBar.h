#pragma once

/// A bar showing a share from 0 to 1.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void Reset() = 0;
    virtual float GetProgress() = 0;
    virtual void SetProgress(float progress, bool isWithAnimation, float duration) = 0;
};
