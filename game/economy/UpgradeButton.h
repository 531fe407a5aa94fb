#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/economy/UpgradePurchaseType.h"

namespace engine {
class UiButton;
class UiImage;
class UiLabel;
}  // namespace engine
class PlayerCoinManager;

/// One upgrade for sale: its header, level ("Lvl 2") and price in coins. A tap on an affordable
/// button pays the price and raises UpgradeEvent; the owner then raises the upgrade and sets the new
/// level and price. Available (pressable, full size) while the wallet holds the price and the upgrade
/// is below its top, judged at every coin change and every price or top change. At the top the price
/// reads kTopText and nothing is sold: a raise there would change nothing. The price display shows at each
/// Reset when affordable and hides once the balance drops below the price. Selling for a video is declared
/// but off.
class UpgradeButton : public engine::Component {
public:
    engine::Event<> UpgradeEvent;

    void Awake() override { Init(); }

    void SetHeader(std::string header);
    /// Shown as a plain integer; availability is judged against it at once.
    void SetPrice(int price);
    void SetLevel(int level);
    /// The upgrade is at its top (or no longer): judged at once, as a price change is.
    void SetAtTop(bool atTop);
    bool IsAtTop() const { return _isAtTop; }

    static constexpr const char* kTopText = "MAX";
    /// Re-evaluates the button for its panel being shown: price display and availability.
    void Reset();

    int Price() const { return _price; }
    UpgradePurchaseType PurchaseType() const { return _upgradePurchaseType; }

    /// Read by nothing while the video purchase is off.
    std::string _placementName;
    engine::UiButton* _upgradeButton = nullptr;
    engine::GameObject* _inactive = nullptr;
    engine::GameObject* _coinPart = nullptr;
    engine::GameObject* _rvPart = nullptr;
    engine::UiLabel* _levelText = nullptr;
    engine::UiLabel* _headerText = nullptr;
    engine::UiLabel* _coinAmount = nullptr;
    engine::UiImage* _rvAvailable = nullptr;
    engine::UiImage* _rvNotAvailable = nullptr;
    UpgradePurchaseType _upgradePurchaseType = UpgradePurchaseType::Coin;
    int _price = 0;
    float _activeScaleFactor = 1.0f;
    float _inactiveScaleFactor = 1.0f;

private:
    /// Once: the wallet, its changes and the button's clicks.
    void Init();
    void OnCoinUpdated();
    void OnUpgradeClicked();
    void ChangeButtonState(bool isButtonActive);
    bool CanAfford() const;
    /// For sale at its price now.
    bool CanBuy() const { return !_isAtTop && CanAfford(); }

    PlayerCoinManager* _playerCoinManager = nullptr;
    bool _isInitialized = false;
    bool _isAtTop = false;
};
