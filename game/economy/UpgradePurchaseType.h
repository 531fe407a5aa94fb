#pragma once

#include <cstdint>

/// How an upgrade button sells a raise.
enum class UpgradePurchaseType : int32_t { None = 0, Coin = 1, RV = 2 };
