/*
 * Sells one upgrade for coins and keeps the button's look in step with the wallet. Price, top and
 * coin changes all end in OnCoinUpdated, which sets whether the button can be pressed. A click
 * pays first and then raises UpgradeEvent, whose listener is expected to set the next level and
 * price.
 */
#include "game/economy/UpgradeButton.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "game/economy/PlayerCoinManager.h"

void UpgradeButton::Init() {
    // Both Awake and Reset come here, in either order; a second pass would subscribe twice, and
    // one tap would then pay twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _playerCoinManager = PlayerCoinManager::Instance();
    _playerCoinManager->CoinUpdatedEvent.Subscribe(this, &UpgradeButton::OnCoinUpdated);
    _upgradeButton->onClick.Subscribe(this, &UpgradeButton::OnUpgradeClicked);
}

void UpgradeButton::SetHeader(std::string header) {
    _headerText->SetText(std::move(header));
}

void UpgradeButton::SetPrice(int price) {
    _price = price;
    _coinAmount->SetText(_isAtTop ? kTopText : std::to_string(price));
    // A raise changes the price after the purchase's coin change was judged: judge it again, or a
    // button would stay pressable at a price the balance no longer covers.
    if (_isInitialized) OnCoinUpdated();
}

void UpgradeButton::SetAtTop(bool atTop) {
    _isAtTop = atTop;
    // Setting the same price again rewrites the text, a number or kTopText, and judges
    // availability anew.
    SetPrice(_price);
}

void UpgradeButton::SetLevel(int level) {
    _levelText->SetText("Lvl " + std::to_string(level));
}

void UpgradeButton::Reset() {
    Init();
    _upgradePurchaseType = UpgradePurchaseType::Coin;
    _coinPart->SetActive(false);
    _rvPart->SetActive(false);
    if (CanBuy()) _coinPart->SetActive(true);
    _rvAvailable->SetEnabled(false);
    _rvNotAvailable->SetEnabled(false);
    ChangeButtonState(_upgradePurchaseType == UpgradePurchaseType::Coin && CanBuy());
}

void UpgradeButton::OnCoinUpdated() {
    // Only hides the price display; when coins come back, the button turns active but the display
    // waits for the next Reset.
    if (_upgradePurchaseType == UpgradePurchaseType::Coin && !CanBuy()) _coinPart->SetActive(false);
    ChangeButtonState(_upgradePurchaseType == UpgradePurchaseType::Coin && CanBuy());
}

void UpgradeButton::OnUpgradeClicked() {
    // RemoveCoins refuses silently, so without this check a short balance would still raise the
    // upgrade, for free.
    if (_upgradePurchaseType != UpgradePurchaseType::Coin || !CanBuy()) return;
    _playerCoinManager->RemoveCoins(_price);
    // With 45 coins and a price of 20, 25 remain, which still covers 20; once the owner sets the
    // next price of 30, SetPrice turns the button off.
    UpgradeEvent.Raise();
}

void UpgradeButton::ChangeButtonState(bool isButtonActive) {
    _upgradeButton->SetInteractable(isButtonActive);
    _inactive->SetActive(!isButtonActive);
    transform().SetLocalScale(glm::vec3(isButtonActive ? _activeScaleFactor : _inactiveScaleFactor));
}

bool UpgradeButton::CanAfford() const {
    return _playerCoinManager->HasEnoughCoin(_price);
}
