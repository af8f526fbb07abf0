#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace drav {

/// One simple solid of a model, placed in the model's own space.
struct ModelShape {
    enum class Kind { Box, RoundedBox, Ball, Dome, Cone, Cylinder, Wedge, Gem, Disc };

    Kind kind = Kind::Box;
    Color color;
    /// The centre of the box that the shape fills.
    Vec3 position = ZERO;
    Vec3 size = ONE;
    Quat rotation = NO_ROTATION;
    /// The width of the top of a box or cylinder, as a share of the bottom's.
    float taper = 1;
    int sides = 8;
    /// Keeps its colour whatever the light.
    bool glow = false;
    /// The width of the dark line round it.
    float outline = 0;
    /// The node that carries it.
    int node = 0;
};

/// A tree of nodes that carry coloured shapes, with the clips that move them. The format is described in
/// assets/README.md.
struct Model {
    struct Node {
        std::string name;
        /// Always an earlier node; -1 for the root, which is node 0.
        int parent = -1;
        /// The point it turns about, in the model's space.
        Vec3 pivot = ZERO;
        /// How whatever is attached to it is turned at rest.
        Quat rotation = NO_ROTATION;
        /// Whether it is an object in the scene too, for code to move or to attach things to.
        bool isPart = false;
    };

    /// Reads "models/NAME.model". The paints of "palettes/PALETTE.paints" take the place of the model's own.
    /// Throws `AssetError`.
    static std::shared_ptr<const Model> Read(std::string_view name, std::string_view palette = {});

    /// As `Read`, but each model is read once and then shared.
    static std::shared_ptr<const Model> Load(std::string_view name, std::string_view palette = {});

    /// Adds the shapes of `other`, at rest, to this model's root.
    void Append(const Model& other, Vec3 position, float yaw = 0, float scale = 1);

    /// Sets `centre` and `halfSize`; call it after the last shape is added.
    void MeasureBounds();

    std::vector<Node> nodes{{.name = "root"}};
    std::vector<ModelShape> shapes;
    /// None without clips. Its targets are the nodes, in order.
    std::shared_ptr<const AnimatorController> controller;

    /// The box that holds the model at rest.
    Vec3 centre = ZERO;
    Vec3 halfSize = ZERO;

    /// For scenery that is only ever seen along this direction: the faces turned away are left out.
    Vec3 seenAlong = ZERO;
    /// For scenery: the light at a point, multiplied into the colours once.
    std::function<Color(Vec3)> bakedLight;
};

}  // namespace drav
