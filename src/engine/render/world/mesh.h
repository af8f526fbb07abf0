#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace drav {

struct Model;

/// The triangles of a model's shapes, clockwise as seen from outside.
struct Mesh {
    struct Vertex {
        /// From the pivot of its node, along the node's axes.
        Vec3 position;
        Vec3 normal;
        float node;
        /// The fourth component says how much the light shades it.
        std::array<std::uint8_t, 4> color;
    };

    static Mesh Of(const Model& model);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace drav
