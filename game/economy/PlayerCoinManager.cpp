#include "game/economy/PlayerCoinManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/CoinMath.h"
#include "game/economy/LongInt.h"
#include "game/flow/LevelManager.h"

void PlayerCoinManager::DescribeMembers(MemberList<PlayerCoinManager>& members) {
    members.Property(
        "_totalCoins", [](const PlayerCoinManager& wallet) { return wallet._totalCoins; },
        [](PlayerCoinManager& wallet, const int& balance) { wallet.SetStoredBalance(balance); });
    // An entry written before rewards were kept has no such item: nothing is owed.
    members.Property(
        "_pendingReward", [](const PlayerCoinManager& wallet) { return wallet._pendingReward; },
        [](PlayerCoinManager& wallet, const int& owed) { wallet._pendingReward = std::max(owed, 0); });
}

void PlayerCoinManager::Awake() {
    _totalCoinsBuckup = _totalCoins;
    _levelManager->LevelRestartEvent.Subscribe(this, &PlayerCoinManager::OnLevelRestart);
}

void PlayerCoinManager::Start() {
    SerializableSingleBehaviour::Start();
    _levelManager->LevelLoadedEvent.Subscribe(this, &PlayerCoinManager::OnLevelLoaded);
}

void PlayerCoinManager::SetStoredBalance(int balance) {
    if (balance < 0) _refusedStoredBalance = balance;
    _totalCoins = std::max(balance, 0);
}

bool PlayerCoinManager::DeleteStoredEntry() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store && store->DeleteKey(_settings->StoreKey())) return true;
    engine::Log::Error(TypeName() + " on '" + name() + "': the entry '" + _settings->StoreKey() +
                       "' could not be removed; it is read again at the next start");
    return false;
}

void PlayerCoinManager::Load() {
    _refusedStoredBalance.reset();
    try {
        SerializableSingleBehaviour::Load();
    } catch (const std::exception&) {
        if (!_settings) throw;
        // The framework has logged it and kept a copy of the entry aside: start from no entry.
        _totalCoins = 0;
        if (DeleteStoredEntry()) SerializableSingleBehaviour::Load();
    }
    if (_refusedStoredBalance) {
        engine::KeyValueStore::Current()->KeepUnreadableCopy(
            _settings->StoreKey(), TypeName() + " on '" + name() + "': the stored balance " +
                                       std::to_string(*_refusedStoredBalance) +
                                       " is negative; starting at 0");
        (void)DeleteStoredEntry();
    }
    _totalCoinsBuckup = _totalCoins;
    PayOwedReward("the last game ended before its panel paid it");
}

void PlayerCoinManager::PayOwedReward(const char* when) {
    if (_pendingReward <= 0) return;
    const int owed = _pendingReward;
    engine::Log::Info(TypeName() + " on '" + name() + "': paying a level's reward of " +
                      std::to_string(owed) + " coins; " + when);
    PayReward(owed);
}

void PlayerCoinManager::KeepReward(int coinAmount) {
    _pendingReward = std::max(coinAmount, 0);
    _totalCoinsBuckup = _totalCoins;
    SaveOrSay("the reward " + std::to_string(_pendingReward));
}

void PlayerCoinManager::SaveOrSay(const std::string& what) {
    try {
        Save(true);
    } catch (const std::exception& e) {
        // The player keeps it for this run; the log says it was not stored.
        engine::Log::Error(TypeName() + " on '" + name() + "': " + what +
                           " could not be stored: " + e.what());
    }
}

void PlayerCoinManager::PayReward(int coinAmount) {
    _pendingReward = 0;  // written by the gain's own save
    AddCoins(coinAmount);
}

void PlayerCoinManager::AddCoins(int coinAmount) {
    const int total = std::max(CoinMath::Add(_totalCoins, coinAmount), 0);
    const int added = total - _totalCoins;
    _previousTotalCoin = _totalCoins;
    _totalCoins = total;
    _collectedCoinsInLevel = CoinMath::Add(_collectedCoinsInLevel, added);
    _totalCoinsBuckup = _totalCoins;
    SaveOrSay("the balance " + std::to_string(_totalCoins));
    CoinAddedEvent.Raise(added);
    CoinUpdatedEvent.Raise();
}

void PlayerCoinManager::RemoveCoins(int coinAmount) {
    if (coinAmount < 0 || _totalCoins < coinAmount) return;
    _previousTotalCoin = _totalCoins;
    _totalCoins -= coinAmount;
    // Not stored: until the next gain a restart, or the next run, gives it back (the upgrades it
    // bought do not last either), and the store already holds that balance.
    CoinRemovedEvent.Raise(coinAmount);
    CoinUpdatedEvent.Raise();
}

void PlayerCoinManager::AddMoneyForDebug(int value) {
    if (!_hasDebugCoin) return;
    if (_tryToAddDebugMoneyCount > 5) AddCoins(value);
    if (_tryToAddDebugMoneyCount < std::numeric_limits<int>::max()) ++_tryToAddDebugMoneyCount;
}

std::string PlayerCoinManager::Minify(double value) {
    return LongInt::MinifyDouble(value);
}

void PlayerCoinManager::OnLevelRestart(int /*levelIndex*/) {
    // The counter counts from what it showed to the refunded balance.
    _previousTotalCoin = _totalCoins;
    _totalCoins = _totalCoinsBuckup;
    CoinUpdatedEvent.Raise();
    _collectedCoinsInLevel = 0;
}

void PlayerCoinManager::OnLevelLoaded(int /*levelIndex*/) {
    PayOwedReward("a level was loaded before its panel paid it");
    _collectedCoinsInLevel = 0;
}
