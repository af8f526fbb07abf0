#pragma once

namespace drav {

/// The pager's panels, from left to right.
namespace LobbyPanel {
constexpr int SHOP = 0;
constexpr int EQUIPMENT = 1;
constexpr int HOME = 2;
constexpr int OPTIONS = 3;
}  // namespace LobbyPanel

/// The sections of the shop's list to which a shortfall sends the player.
namespace ShopSection {
constexpr int JEWELS = 2;
constexpr int COINS = 3;
}  // namespace ShopSection

/// The counters of the currency bar.
namespace CurrencyKind {
constexpr int COIN = 1;
constexpr int JEWEL = 2;
constexpr int ENERGY = 3;
}  // namespace CurrencyKind

}  // namespace drav
