#pragma once

namespace drav {

/// The chance and the range of the coins that a monster or a prop drops.
struct CoinRoll {
    /// The table's range, with both ends raised by the hero's present level of Luck.
    static CoinRoll WithLuck(float percent, int min, int max);

    /// 0, or from `min` up to but not including `max`.
    int Draw() const;

    float percent = 0;
    int min = 0;
    int max = 0;
};

}  // namespace drav
