#pragma once
// The coins owned, stored under "COINS" (100 on a first start); only ever earned here.
#include <functional>

#include "engine/core/component.h"

namespace Game_6 {

class CoinManager : public engine::Component {
public:
    static constexpr const char* COINS = "COINS";
    static CoinManager* Instance;
    static std::function<void(int)> CoinsUpdated;

    int Coins = 0;
    int INITIAL_COINS = 100;

    void awake() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;
    void Reset();
    void AddCoins(int n);
    void RemoveCoins(int n);
};

}  // namespace Game_6
