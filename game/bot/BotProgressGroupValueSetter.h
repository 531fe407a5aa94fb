#pragma once

#include <vector>

#include "game/common/Singleton.h"

class LevelProgressController;

/// The bots' progress bars: every bar on this node and below it, hidden ones too, in hierarchy order,
/// but the first (the player's). An index outside them is skipped.
class BotProgressGroupValueSetter : public Singleton<BotProgressGroupValueSetter> {
public:
    /// Registers and collects the bars.
    void Awake() override;

    /// Bar botIndex jumps to value.
    void SetProgress(int botIndex, float value);
    /// Every bot bar is reset.
    void Reset();

    const std::vector<LevelProgressController*>& BotProgressControllers() const {
        return _botProgressControllers;
    }

private:
    std::vector<LevelProgressController*> _botProgressControllers;
};
