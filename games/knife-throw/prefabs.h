#pragma once
// The templates the knife scenes copy: knives, circles, apples, effects and tiles.
#include <vector>

#include "games/knife-throw/Circle.h"
#include "games/knife-throw/GamePlayManager.h"
#include "games/knife-throw/KnifeShop.h"

namespace Knife::prefabs {

inline constexpr int kKnifeOrder = 4;
inline constexpr int kCircleOrder = 5;
inline constexpr int kAppleOrder = 6;
inline constexpr int kEffectOrder = 20;
inline constexpr float kKnifeSpeed = 28.0f;

// Every knife of the shop, in tile order.
const std::vector<KnifeTemplate>& knives();
std::vector<PrefabPtr> normalCircles();
std::vector<Bosses> bosses();
PrefabPtr apple();
PrefabPtr knifeIcon();
PrefabPtr shopTile();
PrefabPtr giftSparkles();

}  // namespace Knife::prefabs
