/*
 * Ties each upgrade button to the manager slot of the same index. A click travels from the button,
 * which has already taken the coins, to OnUpgradeButtonClick, which raises the slot and pushes its
 * new level, top and price back into the button. Awake must run before the other methods, since
 * HasSlot reads the manager it looks up.
 */
#include "game/economy/PlayerUpgradePanel.h"

#include "engine/core/GameObject.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/economy/UpgradeButton.h"

void PlayerUpgradePanel::Awake() {
    _playerUpgradeManager = PlayerUpgradeManager::Instance();
    for (size_t i = 0; i < _upgradeButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!HasSlot(index)) {
            _upgradeButtons[i]->gameObject().SetActive(false);
            continue;
        }
        // The index is captured by value: the handler runs long after the loop variable is gone.
        _upgradeButtons[i]->UpgradeEvent.Subscribe(*this, [this, index] { OnUpgradeButtonClick(index); });
    }
    gameObject().SetActive(true);
}

void PlayerUpgradePanel::OnEnable() {
    for (size_t i = 0; i < _upgradeButtons.size(); ++i) {
        if (!HasSlot(static_cast<int>(i))) continue;
        InitButton(static_cast<int>(i), *_upgradeButtons[i]);
        // Reset comes after InitButton because it judges the button against the price and top just
        // set.
        _upgradeButtons[i]->Reset();
    }
}

void PlayerUpgradePanel::OnUpgradeButtonClick(int index) {
    if (!HasSlot(index)) return;
    _playerUpgradeManager->Upgrade(index);
    InitButton(index, *_upgradeButtons[static_cast<size_t>(index)]);
}

void PlayerUpgradePanel::InitButton(int index, UpgradeButton& button) {
    button.SetLevel(_playerUpgradeManager->GetLevel(index));
    button.SetAtTop(_playerUpgradeManager->IsAtTop(index));
    button.SetPrice(_playerUpgradeManager->GetPrice(index));
}

bool PlayerUpgradePanel::HasSlot(int index) const {
    return index >= 0 && index < _playerUpgradeManager->SlotCount() &&
           static_cast<size_t>(index) < _upgradeButtons.size();
}
