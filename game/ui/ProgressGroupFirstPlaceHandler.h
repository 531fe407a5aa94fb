#pragma once

#include <vector>

#include "engine/core/Component.h"

class LevelProgressController;
class ProgressFirstPlaceChanger;

/// Puts the leader mark on the longest bar of its group. Checks on every fifth frame, after the
/// frame's updates, so it sees the bars as this frame set them. Once a bar has led, the mark stays
/// on the last leader even if every bar falls back to zero.
class ProgressGroupFirstPlaceHandler : public engine::Component {
public:
    /// Collects the bars and their marks below it in hierarchy order (hidden ones too): mark i
    /// belongs to bar i; a bar without a mark can lead, and then no mark shows.
    void Awake() override;
    void LateUpdate() override;

    /// Index of the bar carrying the mark, -1 before any bar led.
    int CurrentFirstPlaceIndex() const { return _currentFirstPlaceIndex; }

    /// A bar must be past this share to take the mark.
    static constexpr float kMinLeadProgress = 0.05f;
    static constexpr uint64_t kCheckEveryFrames = 5;

private:
    void SetMark(int index, bool isFirstPlace);

    std::vector<LevelProgressController*> _progressControllers;
    std::vector<ProgressFirstPlaceChanger*> _progressFirstPlaceChangers;
    int _currentFirstPlaceIndex = -1;
};
