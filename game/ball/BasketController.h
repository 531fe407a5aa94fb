#pragma once

#include "engine/core/Component.h"

/// The basket. The level manager moves its node to each level's basket spot.
class BasketController : public engine::Component {};
