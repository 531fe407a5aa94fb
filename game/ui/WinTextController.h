#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

/// A win text in the scene, picked at random from a list and popped in.
class WinTextController : public engine::Component {
public:
    void Awake() override;
    /// A random entry of _winTexts, shown, with the component's node pulsing to 1.3 and back.
    void ShowText();
    void HideText();

    engine::TextLabel* _winText = nullptr;
    int _orderInLayer = 0;
    /// Must not be empty when ShowText runs.
    std::vector<std::string> _winTexts;

    static constexpr float kPulseScale = 1.3f;
    /// Game seconds out; as long back.
    static constexpr float kPulseDuration = 0.5f;
};
