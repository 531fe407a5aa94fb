#pragma once

#include "engine/core/GameObject.h"

/// A bar's leader mark: one node while the bar leads, another while it does not.
class ProgressFirstPlaceChanger : public engine::Component {
public:
    /// Starts as not leading.
    void Awake() override { SetFirstPlace(false); }
    void SetFirstPlace(bool isFirstPlace) {
        _firstPlaceIndicator->SetActive(isFirstPlace);
        _otherPlaceIndicator->SetActive(!isFirstPlace);
    }

    engine::GameObject* _firstPlaceIndicator = nullptr;
    engine::GameObject* _otherPlaceIndicator = nullptr;
};
