/*
 * Paints a bar's fill and both its markers in one colour; all three images must be assigned.
 */
#include "game/ui/ProgressColorChanger.h"

#include "engine/ui/UiImage.h"

void ProgressColorChanger::SetColor(engine::Color color) {
    _progressFillImage->SetColor(color);
    _progressPositionIndicator->SetColor(color);
    _progressPositionSecondaryIndicator->SetColor(color);
}
