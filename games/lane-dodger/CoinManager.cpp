/*
 * Loads the coin count from the preferences at awake, and on each change stores it back before
 * passing the new total to CoinsUpdated.
 */
#include "games/lane-dodger/CoinManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/preferences.h"

namespace Game_6 {

CoinManager* CoinManager::Instance = nullptr;
// The empty default lets AddCoins and RemoveCoins call it with no listener set.
std::function<void(int)> CoinManager::CoinsUpdated = [](int) {};

void CoinManager::awake() {
    if (Instance && Instance != this) {
        world().destroy(gameObject());
        return;
    }
    Instance = this;
    Reset();
}

void CoinManager::onDestroy() {
    // A duplicate destroyed by awake must not clear the surviving instance's pointer.
    if (Instance == this) Instance = nullptr;
}

void CoinManager::Reset() { Coins = engine::preferences().getInt(COINS, INITIAL_COINS); }

void CoinManager::AddCoins(int n) {
    Coins += n;
    engine::preferences().setInt(COINS, Coins);
    CoinsUpdated(Coins);
}

void CoinManager::RemoveCoins(int n) {
    Coins -= n;
    engine::preferences().setInt(COINS, Coins);
    CoinsUpdated(Coins);
}

void CoinManager::dumpFields(nlohmann::json& fields) const { fields["Coins"] = Coins; }

}  // namespace Game_6
