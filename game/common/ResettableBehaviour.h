#pragma once

#include "engine/core/Component.h"

/// A component put back to its state for a freshly loaded level at every level load.
class ResettableBehaviour : public engine::Component {
public:
    virtual void Reset() = 0;
};
