#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/common/Singleton.h"

class AbstractUpgradeHandler;

/// The player's upgrades by slot (0 the arrow size, 1 the ball size, 2 the earnings), their prices
/// and the announcements of raises. An index outside the slots is skipped: level 0, a price no
/// balance reaches, no raise and no event. A slot at its top is not raised.
class PlayerUpgradeManager : public Singleton<PlayerUpgradeManager> {
public:
    /// Any slot was raised (after its slot event).
    engine::Event<> UpgradedEvent;
    /// Slot 0 (the arrow size) was raised.
    engine::Event<> Slot0UpgradeEvent;
    /// Slot 1 (the ball size) was raised.
    engine::Event<> Slot1UpgradeEvent;

    int SlotCount() const { return static_cast<int>(_upgradeHandlers.size()); }
    int GetLevel(int i) const;
    /// _priceBase + _deltaPricePerLevel × (level - 1), within [0, 2^31 - 1].
    int GetPrice(int i) const;
    /// Slot i is at its top, where a raise changes nothing: it is not sold. True for a missing slot.
    bool IsAtTop(int i) const;
    /// Raises slot i, then its slot event (slots 0 and 1), then UpgradedEvent. Called after the
    /// purchase was paid; a slot at its top is left as it is, without an event.
    void Upgrade(int i);

    int _priceBase = 20;
    int _deltaPricePerLevel = 10;
    /// Configured, by slot.
    std::vector<AbstractUpgradeHandler*> _upgradeHandlers;

private:
    /// The handler of slot i, or null (logged) for an index outside the slots.
    AbstractUpgradeHandler* Handler(int i) const;
};
