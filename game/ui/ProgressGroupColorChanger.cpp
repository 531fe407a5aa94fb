/*
 * Hands each bar the colour at its own index: with two colours and three bars, the third fails the
 * bounds check and is skipped.
 */
#include "game/ui/ProgressGroupColorChanger.h"

#include "engine/core/GameObject.h"
#include "game/ui/ProgressColorChanger.h"
#include "toolkit/utils/ListUtility.h"

void ProgressGroupColorChanger::Awake() {
    _progressColorChangers = gameObject().GetComponentsInChildren<ProgressColorChanger>(true);
    ListUtility::Iterate(_progressColorChangers, [this](ProgressColorChanger* changer, int index) {
        if (static_cast<size_t>(index) < _colors.size())
            changer->SetColor(_colors[static_cast<size_t>(index)]);
    });
}
