/*
 * Answers level, price and top queries for an upgrade slot and raises it. The public calls reach
 * the slot through Handler, which logs a bad index or an empty slot and returns null, so that
 * callers fall back to a fixed answer or do nothing. Levels come from the handlers, and prices are
 * worked out from them at each call.
 */
#include "game/economy/PlayerUpgradeManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/AbstractUpgradeHandler.h"
#include "game/economy/CoinMath.h"

AbstractUpgradeHandler* PlayerUpgradeManager::Handler(int i) const {
    if (i >= 0 && i < SlotCount() && _upgradeHandlers[static_cast<size_t>(i)])
        return _upgradeHandlers[static_cast<size_t>(i)];
    engine::Log::Error("PlayerUpgradeManager has no upgrade in slot " + std::to_string(i) + " (slots 0 to " +
                       std::to_string(SlotCount() - 1) + ")");
    return nullptr;
}

int PlayerUpgradeManager::GetLevel(int i) const {
    const AbstractUpgradeHandler* handler = Handler(i);
    return handler ? handler->GetLevel() : 0;
}

int PlayerUpgradeManager::GetPrice(int i) const {
    const AbstractUpgradeHandler* handler = Handler(i);
    if (!handler) return std::numeric_limits<int>::max();
    // Worked in 64 bits so that the product cannot overflow before it is saturated: with base 20
    // and delta 10, level 3 costs 20 + 10 × 2 = 40.
    const int64_t price =
        int64_t{_priceBase} + int64_t{_deltaPricePerLevel} * (int64_t{handler->GetLevel()} - 1);
    return CoinMath::Saturate(std::max<int64_t>(price, 0));
}

bool PlayerUpgradeManager::IsAtTop(int i) const {
    const AbstractUpgradeHandler* handler = Handler(i);
    return !handler || handler->IsAtTop();
}

void PlayerUpgradeManager::Upgrade(int i) {
    AbstractUpgradeHandler* handler = Handler(i);
    if (!handler || handler->IsAtTop()) return;
    handler->Upgrade();
    // The handler goes first, so a listener of these events can read the slot's level after the
    // raise.
    if (i == 1) Slot1UpgradeEvent.Raise();
    if (i == 0) Slot0UpgradeEvent.Raise();
    UpgradedEvent.Raise();
}
