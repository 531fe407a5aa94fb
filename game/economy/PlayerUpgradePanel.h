#pragma once

#include <vector>

#include "engine/core/Component.h"

class PlayerUpgradeManager;
class UpgradeButton;

/// The row of upgrade buttons on the menu: button i sells slot i of the player's upgrades. Every
/// showing refreshes each button's level, price, top and availability; a purchase raises the slot and
/// refreshes its button. Buttons past the manager's slots are hidden.
class PlayerUpgradePanel : public engine::Component {
public:
    /// The upgrade panel is part of the game: the handlers and rewards consult this at start-up.
    static bool IsActive() { return true; }

    /// Looks up the upgrade manager and follows each button's purchases.
    void Awake() override;
    void OnEnable() override;

    /// Raises slot index, then refreshes its button.
    void OnUpgradeButtonClick(int index);
    void InitButton(int index, UpgradeButton& button);

    std::vector<UpgradeButton*> _upgradeButtons;

private:
    bool HasSlot(int index) const;

    PlayerUpgradeManager* _playerUpgradeManager = nullptr;
};
