#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

/// A pressable button: raises onClick when a press on it is released over it while interactable.
class UiButton final : public UiSelectable {
public:
    Event<> onClick;

private:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace engine
