#pragma once

#include "game/ui/AbstractPopup.h"
#include "game/ui/PointerDownHandler.h"

/// A panel shown on its own object that closes at the first touch on its area; the level-end
/// screens use it until their reward sequences exist.
class TapToClosePopup : public AbstractPopup {
public:
    void Awake() override {
        _pointerDownHandler->PointerDownEvent.Subscribe(*this, [this] {
            if (IsShown()) Hide();
        });
    }

    PointerDownHandler* _pointerDownHandler = nullptr;

protected:
    void OnShow() override { gameObject().SetActive(true); }
    void OnHide() override { gameObject().SetActive(false); }
};
