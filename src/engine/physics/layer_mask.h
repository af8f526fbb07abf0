#pragma once

#include <cstdint>

namespace drav {

/// A set of object layers, bit n for layer n.
using LayerMask = std::uint32_t;

inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

}  // namespace drav
