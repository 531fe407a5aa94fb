#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

class ProgressColorChanger;

/// Gives the bars below it one colour each, in hierarchy order, once at creation.
class ProgressGroupColorChanger : public engine::Component {
public:
    /// Collects the bars (hidden ones too, so indices never shift) and colours them. A bar past
    /// the end of _colors keeps the colour it was built with.
    void Awake() override;

    std::vector<engine::Color> _colors;

private:
    std::vector<ProgressColorChanger*> _progressColorChangers;
};
