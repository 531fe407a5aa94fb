#pragma once

#include "game/ui/AbstractPopup.h"
#include "game/ui/PointerDownHandler.h"

/// The menu shown before every level; the first touch on its area closes it.
class MainMenuPopup : public AbstractPopup {
public:
    void Awake() override {
        _pointerDownHandler->PointerDownEvent.Subscribe(*this, [this] { Hide(); });
    }

    PointerDownHandler* _pointerDownHandler = nullptr;

protected:
    void OnShow() override { gameObject().SetActive(true); }
    void OnHide() override { gameObject().SetActive(false); }
};
