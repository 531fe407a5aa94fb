#pragma once

#include <vector>

#include "engine/core/Component.h"

class UIBallVisibilityHandler;

/// A row of ball icons, one lit per basket pass.
class BallScorePanel : public engine::Component {
public:
    /// Lights the next icon; once all are lit, does nothing.
    void AddBallScore();
    /// Every icon off, in order.
    void Reset();

    std::vector<UIBallVisibilityHandler*> _uiBalls;

private:
    int _currentBallIndex = 0;
};
