/*
 * Turns a model's shapes into one list of vertices and triangles. Each shape first becomes a
 * convex `Solid` about the origin, whose faces may wind either way. `MeshBuilder` then works out
 * which side of each face is outside, moves the corners into the frame of the shape's node and
 * cuts the face into triangles. An outlined shape takes the same path a second time, as a larger
 * hull turned inside out.
 */
#include "engine/render/world/mesh.h"

#include <glm/geometric.hpp>
#include <initializer_list>

#include "engine/render/world/material.h"
#include "engine/render/world/model.h"

namespace drav {
namespace {

/// The share of a rounded box's thinnest side that each rounded edge takes.
constexpr float ROUNDING = 0.24f;
/// A face counts as turned away only beyond this cosine, since perspective shows a little of the far sides.
constexpr float TURNED_AWAY = 0.35f;

/// A convex solid about the origin. Corners with a normal are shaded smoothly; the others take their face's.
struct Solid {
    struct Corner {
        Vec3 position;
        Vec3 normal = ZERO;
    };

    int Add(Vec3 position, Vec3 normal = ZERO) {
        corners.push_back({position, normal});
        return static_cast<int>(corners.size()) - 1;
    }

    std::vector<Corner> corners;
    std::vector<std::vector<int>> faces;
};

/// A circle of a turned solid of size 1, with the outward and upward parts of its normal.
struct Hoop {
    float radius, height;
    Vec2 normal{0, 0};
};

// Corner `hoop * sides + side` lies on that hoop, and quads join neighbouring hoops. Positions are
// multiplied by the size but normals divided by it, which keeps them square to a stretched
// surface: at size (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
Solid Lathe(const std::vector<Hoop>& hoops, int sides, Vec3 size) {
    Solid solid;
    for (const Hoop& hoop : hoops) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * PI * side / sides;
            const Vec3 out{std::sin(angle), 0, std::cos(angle)};
            solid.Add((out * hoop.radius + UP * hoop.height) * size,
                      Normalized((out * hoop.normal.x + UP * hoop.normal.y) / size));
        }
    }
    const int last = static_cast<int>(hoops.size()) - 1;
    for (int hoop = 0; hoop < last; ++hoop) {
        for (int side = 0; side < sides; ++side) {
            const int a = hoop * sides + side;
            const int b = hoop * sides + (side + 1) % sides;
            solid.faces.push_back({a, b, b + sides, a + sides});
        }
    }
    // An end hoop with a radius is closed by a flat cap, whose corners are added anew without
    // normals so that the rim stays a hard edge. A disc's single hoop is both ends, hence the
    // break.
    for (const int end : {0, last}) {
        if (hoops[end].radius < 1e-4f) continue;
        std::vector<int> cap;
        for (int side = 0; side < sides; ++side) cap.push_back(solid.Add(solid.corners[end * sides + side].position));
        solid.faces.push_back(cap);
        if (last == 0) break;
    }
    return solid;
}

/// The hoops of a ball from the latitude `from` (radians) up to its pole, stretched to fill the height 1.
std::vector<Hoop> Arc(float from, int steps) {
    // From 0 the stretch is 1 and heights run from -0.5 to 0.5; from -PI / 2 the unit ball is 2
    // high, so the stretch is 0.5. The normals below are divided by the same two factors, 1/2
    // outward and `stretch` upward.
    const float stretch = 1 / (1 - std::sin(from));
    std::vector<Hoop> hoops;
    for (int step = 0; step <= steps; ++step) {
        const float latitude = from + (PI / 2 - from) * step / steps;
        const float out = std::cos(latitude), up = std::sin(latitude);
        hoops.push_back({out / 2, 0.5f - (1 - up) * stretch, {out * 2, up / stretch}});
    }
    return hoops;
}

// Corners 0 to 3 are the bottom, 4 to 7 the top. A wedge passes 0 for the top's depth, so corners
// 4 and 7 meet, as do 5 and 6, and the top face shrinks to a ridge.
Solid Frustum(Vec3 size, Vec2 top) {
    Solid solid;
    for (const Vec3 level : {Vec3(1, -1, 1), Vec3(top.x, 1, top.y)}) {
        for (const Vec3 corner : {Vec3(-1, 1, -1), Vec3(1, 1, -1), Vec3(1, 1, 1), Vec3(-1, 1, 1)}) {
            solid.Add(corner * level * size / 2.0f);
        }
    }
    solid.faces = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    return solid;
}

Solid RoundedBox(Vec3 size, float taper) {
    const float edge = ROUNDING * std::min({size.x, size.y, size.z});
    // Each of the box's eight corners is cut into three, one for each face that meets there.
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal = ZERO;
            normal[axis] = sign[axis];
            // Full size along one axis, held back by `edge` on the other two: in a box of size 1
            // the edge is 0.24, and corner 7 gives (0.5, 0.26, 0.26) for its x face.
            const Vec3 position = sign * (size / 2.0f - edge) + normal * edge;
            solid.Add(position * (sign.y > 0 ? Vec3(taper, 1, taper) : ONE), Normalized(normal + sign * 0.12f));
        }
        solid.faces.push_back({corner * 3, corner * 3 + 1, corner * 3 + 2});
    }
    // A corner's number has one bit per axis, so setting a bit steps along that axis. Each axis
    // yields two large faces and the four edge strips that run along it.
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        for (const int side : {0, along}) {
            solid.faces.push_back(
                {side * 3 + axis, (side | u) * 3 + axis, (side | u | v) * 3 + axis, (side | v) * 3 + axis});
        }
        for (const int start : {0, u, v, u | v}) {
            const int end = start | along;
            solid.faces.push_back({start * 3 + second, end * 3 + second, end * 3 + third, start * 3 + third});
        }
    }
    return solid;
}

Solid SolidOf(const ModelShape& shape, Vec3 size) {
    const auto tube = [&](float top) {
        // The radius shrinks by (1 - top) / 2 over a height of 1, so the normal tilts up by as
        // much: 0 for a straight cylinder, 0.5 for a cone.
        const Vec2 normal{1, (1 - top) / 2};
        return Lathe({{0.5f, -0.5f, normal}, {top / 2, 0.5f, normal}}, shape.sides, size);
    };
    switch (shape.kind) {
        case ModelShape::Kind::Box: return Frustum(size, Vec2(shape.taper));
        case ModelShape::Kind::Wedge: return Frustum(size, {shape.taper, 0});
        case ModelShape::Kind::RoundedBox: return RoundedBox(size, shape.taper);
        case ModelShape::Kind::Ball: return Lathe(Arc(-PI / 2, shape.sides / 2 + 1), shape.sides, size);
        case ModelShape::Kind::Dome: return Lathe(Arc(0, shape.sides / 4 + 1), shape.sides, size);
        case ModelShape::Kind::Cone: return tube(0);
        case ModelShape::Kind::Cylinder: return tube(shape.taper);
        case ModelShape::Kind::Gem: return Lathe({{0, -0.5f}, {0.5f, 0}, {0, 0.5f}}, shape.sides, size);
        case ModelShape::Kind::Disc: return Lathe({{0.5f, 0.5f}}, shape.sides, size);
    }
    return {};
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

class MeshBuilder {
public:
    explicit MeshBuilder(const Model& model) : _model(model) {}

    void Add(const ModelShape& shape) {
        AddSolid(shape, SolidOf(shape, shape.size), false);
        if (shape.outline == 0) return;

        // The inside of a slightly larger copy shows as a line round the shape.
        ModelShape hull = shape;
        hull.color = OUTLINE_COLOR;
        hull.glow = true;
        // Twice the width, because the size spans both sides: size 1 with an outline of 0.02 gives
        // 1.04, which is 0.02 more on each side.
        AddSolid(hull, SolidOf(shape, shape.size + 2 * shape.outline), true);
    }

    Mesh mesh;

private:
    std::uint32_t AddVertex(const ModelShape& shape, Vec3 corner, Vec3 normal) {
        const Model::Node& node = _model.nodes[shape.node];
        const Vec3 position = shape.position + shape.rotation * corner;
        const Color color = _model.bakedLight && !shape.glow ? shape.color * _model.bakedLight(position) : shape.color;
        // Baked light is looked up in the model's space, above; what is stored is relative to the
        // node, so that the node's pose alone places it when drawn.
        const Quat intoNode = Inverse(node.rotation);
        mesh.vertices.push_back({intoNode * (position - node.pivot),
                                 intoNode * (shape.rotation * normal),
                                 static_cast<float>(shape.node),
                                 {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(shape.glow ? 0 : 1)}});
        return static_cast<std::uint32_t>(mesh.vertices.size()) - 1;
    }

    void AddSolid(const ModelShape& shape, const Solid& solid, bool insideOut) {
        constexpr std::uint32_t NONE = ~0u;
        std::vector<std::uint32_t> shared(solid.corners.size(), NONE);
        std::vector<std::uint32_t> vertices;
        for (const std::vector<int>& face : solid.faces) {
            const auto area = [&](std::size_t fan) {
                const Vec3 first = solid.corners[face[0]].position;
                return glm::cross(solid.corners[face[fan]].position - first,
                                  solid.corners[face[fan + 1]].position - first);
            };
            Vec3 normal = ZERO, middle = ZERO;
            // Summed over the whole fan, because at a pole or ridge two corners of a quad coincide
            // and a single triangle may have no area to take a direction from.
            for (std::size_t fan = 1; fan + 1 < face.size(); ++fan) normal += area(fan);
            for (const int corner : face) middle += solid.corners[corner].position;
            // The solid is convex about the origin, so a normal that points against the face's
            // middle points inwards. The sum serves as the middle, since just its sign matters
            // here.
            const bool reversed = Dot(normal, middle) < 0;
            normal = Normalized(normal * (reversed ? -1e3f : 1e3f));
            // With `seenAlong` left at zero the product is 0 and no face is dropped. The hull
            // keeps its far faces, as they are what shows.
            if (!insideOut && Dot(shape.rotation * normal, _model.seenAlong) > TURNED_AWAY) continue;

            vertices.clear();
            for (const int index : face) {
                const Solid::Corner& corner = solid.corners[index];
                const bool smooth = corner.normal != ZERO;
                // Smooth corners are shared between faces. A flat corner needs a new vertex for
                // each face's normal, unless it glows, when its normal has no effect on the
                // colour.
                if (shared[index] == NONE || !(smooth || shape.glow)) {
                    shared[index] = AddVertex(shape, corner.position, smooth ? corner.normal : normal);
                }
                vertices.push_back(shared[index]);
            }
            // Keeps the first corner and turns the rest round, so {a, b, c, d} becomes {a, d, c,
            // b}. A reversed face of a hull is already inside out and stays as it is.
            if (reversed != insideOut) std::reverse(vertices.begin() + 1, vertices.end());
            for (std::size_t fan = 1; fan + 1 < face.size(); ++fan)
                AddTriangle(vertices[0], vertices[fan], vertices[fan + 1]);
        }
    }

    /// Leaves out the slivers at poles and ridges.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 first = mesh.vertices[a].position;
        if (Length(glm::cross(mesh.vertices[b].position - first, mesh.vertices[c].position - first)) < 1e-6f) return;
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    const Model& _model;
};

}  // namespace

Mesh Mesh::Of(const Model& model) {
    MeshBuilder builder(model);
    for (const ModelShape& shape : model.shapes) builder.Add(shape);
    return std::move(builder.mesh);
}

}  // namespace drav
