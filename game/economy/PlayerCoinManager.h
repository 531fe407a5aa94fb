#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "toolkit/serialization/SerializableSingleBehaviour.h"

class LevelManager;

/// The player's coin wallet. Coins come in at the level-end panels (AddCoins) and go out on upgrade
/// purchases (RemoveCoins); a level restart gives back the purchases made since the last gain.
///
/// Persistence: the scene's settings list _totalCoins, loaded by the serialization center. The store
/// always holds the balance as of the last gain: every gain is written through at once, a purchase is
/// not written, since a restart or a new run (which both drop the upgrades it bought) refunds it. So
/// the game, however it ends, starts again with every coin the player has seen credited. A negative or
/// unreadable stored balance starts at 0, its entry set aside under the key + ".unreadable".
/// The balance stays within [0, 2^31 - 1]: gains saturate.
///
/// A decided level's reward is kept (KeepReward) before its panel pays it (PayReward): stored with the
/// balance in the same entry, so a game killed in between, or a load that skips the panel, pays it at
/// the next start or load, once.
class PlayerCoinManager : public SerializableSingleBehaviour<PlayerCoinManager> {
public:
    /// The balance changed (gain, purchase or restart).
    engine::Event<> CoinUpdatedEvent;
    /// Coins were added; the argument is the amount credited (less than asked only at saturation).
    engine::Event<int> CoinAddedEvent;
    /// Coins were spent; the argument is the amount.
    engine::Event<int> CoinRemovedEvent;

    /// Configured: its restarts refund, its loads clear the level's gains.
    LevelManager* _levelManager = nullptr;
    /// Configured: lets AddMoneyForDebug give coins.
    bool _hasDebugCoin = false;

    int TotalCoins() const { return _totalCoins; }
    /// The balance before the last change; the coin counter counts from it.
    int PreviousTotalCoin() const { return _previousTotalCoin; }
    /// Coins gained since the current level was loaded.
    int CollectedCoinsInLevel() const { return _collectedCoinsInLevel; }

    /// A gain: credited, written through to disk, then CoinAddedEvent and CoinUpdatedEvent.
    /// A negative amount lowers the balance, not below 0.
    void AddCoins(int coinAmount);
    /// A purchase: refused silently (no change, no event) when the balance is short or the amount
    /// negative; else CoinRemovedEvent then CoinUpdatedEvent. Refunded by a restart until the next gain.
    void RemoveCoins(int coinAmount);
    bool HasEnoughCoin(int coinAmount) const { return _totalCoins >= coinAmount; }
    /// The decided level's reward, owed until paid; stored at once with the balance, whose purchases
    /// are final from here (the attempt they bought has been played).
    void KeepReward(int coinAmount);
    /// The level-end panel's payment: the owed reward is settled and the amount credited, in one write.
    void PayReward(int coinAmount);
    /// A reward kept and not paid yet; 0 when none.
    int PendingReward() const { return _pendingReward; }
    /// With _hasDebugCoin: the first six calls give nothing, every later one gives value.
    void AddMoneyForDebug(int value);
    /// The short form of a balance: 1.23K, 45.6M.
    static std::string Minify(double value);

    /// Takes the backup and follows restarts. Neither loads nor registers: the center loads it.
    void Awake() override;
    /// Delivers the framework's events and follows level loads.
    void Start() override;
    /// The framework's load, then the balance checked (see the class comment); the backup follows it,
    /// whether the center loads before or after Awake.
    void Load() override;

    static void DescribeMembers(MemberList<PlayerCoinManager>& members);

private:
    void OnLevelRestart(int levelIndex);
    void OnLevelLoaded(int levelIndex);
    /// How a load assigns _totalCoins: a negative balance is refused (noted for Load) and 0 taken.
    void SetStoredBalance(int balance);
    /// Removes the wallet's entry (its copy is kept aside first); false, logged, when it cannot.
    bool DeleteStoredEntry();

    int _totalCoins = 0;
    int _tryToAddDebugMoneyCount = 0;
    int _collectedCoinsInLevel = 0;
    int _previousTotalCoin = 0;
    /// The balance a restart restores: the balance after the last gain.
    int _totalCoinsBuckup = 0;
    /// Writes the entry through; a failure is logged, naming what was not stored.
    void SaveOrSay(const std::string& what);
    /// Pays what is owed (a reward whose panel never paid it), logged.
    void PayOwedReward(const char* when);

    int _pendingReward = 0;
    /// A negative balance the last load found.
    std::optional<int> _refusedStoredBalance;
};
