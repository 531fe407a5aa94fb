#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

/// An on/off switch: a click flips it. Optional on and off graphics (objects) are shown while it
/// is on and off respectively.
class UiToggle final : public UiSelectable {
public:
    /// Raised with the new state whenever SetIsOn or a click changes it.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Changes the state and its graphics without raising onValueChanged (loading a setting).
    void SetIsOnWithoutNotify(bool on);
    /// Either may be null.
    void SetGraphics(GameObject* onGraphic, GameObject* offGraphic);

private:
    void OnClick() override { SetIsOn(!isOn_); }
    void ShowGraphics() const;

    Handle<GameObject> onGraphic_;
    Handle<GameObject> offGraphic_;
    bool isOn_ = false;
};

}  // namespace engine
