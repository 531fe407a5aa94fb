#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class UiImage;
}

/// One bar's colour: its fill and the two markers at its head.
class ProgressColorChanger : public engine::Component {
public:
    void SetColor(engine::Color color);

    engine::UiImage* _progressFillImage = nullptr;
    engine::UiImage* _progressPositionIndicator = nullptr;
    engine::UiImage* _progressPositionSecondaryIndicator = nullptr;
};
