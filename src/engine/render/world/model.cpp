/*
 * Builds models from text, line by line, and measures, joins and caches them. One `ModelReader`
 * takes the palette's lines and then the model's, so paints, unit and outline carry over from one
 * to the other. Node lines set the current node, later shape lines attach to it, and `Finish`
 * checks the clips against the nodes before it hands the model over. Points in the text are in the
 * model's space, not relative to a node.
 */
#include "engine/render/world/model.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/engine.h"
#include "engine/storage/assets.h"
#include "engine/storage/word_file.h"

namespace drav {
namespace {

/// Details thinner than this many outline widths would drown in their own outline.
constexpr float MIN_OUTLINED_WIDTHS = 4;
constexpr int MIN_SIDES = 3;
constexpr int MAX_SIDES = 32;

Vec3 MirroredPoint(Vec3 point) {
    return {-point.x, point.y, point.z};
}

Quat MirroredRotation(Quat rotation) {
    // Mirroring in x keeps the part of the turn about x and reverses the parts about y and z: 90
    // degrees about y become -90, while 90 about x stay 90.
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

// Size, taper and sides can stay, because each kind of solid is symmetric in its own x.
ModelShape Mirrored(ModelShape shape) {
    shape.position = MirroredPoint(shape.position);
    shape.rotation = MirroredRotation(shape.rotation);
    return shape;
}

std::optional<ModelShape::Kind> TakeKind(WordLine& line) {
    using enum ModelShape::Kind;
    constexpr std::pair<std::string_view, ModelShape::Kind> KINDS[] = {
        {"box", Box},           {"round", RoundedBox}, {"ball", Ball}, {"dome", Dome}, {"cone", Cone},
        {"cylinder", Cylinder}, {"wedge", Wedge},      {"gem", Gem},   {"disc", Disc},
    };
    for (const auto& [word, kind] : KINDS) {
        if (line.Take(word)) return kind;
    }
    return std::nullopt;
}

class ModelReader {
public:
    void ReadLine(WordLine& line) {
        if (_controller.ReadLine(line)) return;
        if (const std::optional<ModelShape::Kind> kind = TakeKind(line)) return ReadShape(line, *kind);

        if (line.Take("paint")) {
            // The first paint of a name stays, so a file recolours the one it uses.
            const std::string name(line.Word());
            // The name is read in a statement of its own because it has to come before the colour.
            // The colour is read even if the name is taken, so the line is used up either way.
            _paints.try_emplace(name, line.Colour());
        } else if (line.Take("outline")) {
            _outline = line.Number();
        } else if (line.Take("unit")) {
            // Applies to the pivots, positions and sizes of later lines: with a unit of 0.1 a size
            // of 5 becomes 0.5. Outline widths are not scaled by it.
            _unit = line.Number();
        } else if (line.Take("bone")) {
            ReadNode(line, false);
        } else if (line.Take("part")) {
            ReadNode(line, true);
        }
    }

    Model Finish(std::string_view path) {
        // Targets and nodes both start with the root and grow together in `AddNode`, so a surplus
        // target was named by a clip alone. With 3 nodes and 4 targets, `targets[3]` is the
        // unknown one.
        if (_controller.targets.size() > _model.nodes.size()) {
            throw AssetError(fmt::format("{}: a clip moves the unknown node \"{}\"", path,
                                         _controller.targets[_model.nodes.size()]));
        }
        if (!_controller.clips.empty())
            _model.controller = std::make_shared<AnimatorController>(std::move(_controller));
        _model.MeasureBounds();
        return std::move(_model);
    }

private:
    /// One node, or the two of a mirrored pair.
    struct Nodes {
        int right = 0;
        int left = 0;
    };

    Nodes FindNodes(WordLine& line) const {
        const std::string name(line.Word());
        // An exact name wins. Otherwise "arm" stands for the pair "armR" and "armL", and both must
        // exist.
        if (const int single = _controller.FindTarget(name); single >= 0) return {single, single};
        const Nodes pair{_controller.FindTarget(name + "R"), _controller.FindTarget(name + "L")};
        if (pair.right < 0 || pair.left < 0) line.Fail(fmt::format("there is no node \"{}\"", name));
        return pair;
    }

    int AddNode(Model::Node node) {
        // An object can only hang from objects.
        for (int above = node.parent; node.isPart && above > 0; above = _model.nodes[above].parent) {
            _model.nodes[above].isPart = true;
        }
        _controller.targets.push_back(node.name);
        _model.nodes.push_back(std::move(node));
        return static_cast<int>(_model.nodes.size()) - 1;
    }

    void ReadNode(WordLine& line, bool isPart) {
        // A node's index is also its target's index. A clip that named a target earlier would
        // shift the two lists against each other.
        if (!_controller.clips.empty()) line.Fail("the nodes come before the clips");
        const std::string name(line.Word());
        const Nodes parent = FindNodes(line);
        const Vec3 pivot = line.Vector() * _unit;
        const Quat rotation = line.Take("turn") ? Euler(line.Vector()) : NO_ROTATION;
        if (line.Take("mirror")) {
            _current.right = AddNode({name + "R", parent.right, pivot, rotation, isPart});
            _current.left =
                AddNode({name + "L", parent.left, MirroredPoint(pivot), MirroredRotation(rotation), isPart});
        } else {
            // Without "mirror" there is one node, and below a mirrored pair it hangs from the
            // right one.
            _current.right = _current.left = AddNode({name, parent.right, pivot, rotation, isPart});
        }
    }

    Color ReadPaint(WordLine& line) const {
        const std::string_view name = line.Word();
        // Literal colours are tried first, so a paint whose name parses as a colour is never
        // looked up.
        if (const std::optional<Color> color = Color::Parse(name)) return *color;
        const auto paint = _paints.find(name);
        if (paint == _paints.end()) line.Fail(fmt::format("there is no paint \"{}\"", name));
        return paint->second;
    }

    void ReadShape(WordLine& line, ModelShape::Kind kind) {
        // Braces evaluate their initializers from left to right, so the words are read as colour,
        // position, size. Reordering these fields would change the file format.
        ModelShape shape{
            .kind = kind, .color = ReadPaint(line), .position = line.Vector() * _unit, .size = line.Vector() * _unit};
        const float thinnest = std::min({shape.size.x, shape.size.y, shape.size.z});
        if (thinnest <= 0) line.Fail("a shape needs a size");
        // With an outline of 0.02 a shape must be at least 0.08 thick to get one. The words
        // "plain" and "lined" below override this, and the later one wins.
        shape.outline = thinnest >= MIN_OUTLINED_WIDTHS * _outline ? _outline : 0;

        bool mirror = false;
        int copies = 1;
        while (!line.AtEnd()) {
            if (line.Take("turn")) {
                shape.rotation = Euler(line.Vector());
            } else if (line.Take("taper")) {
                shape.taper = line.Number();
            } else if (line.Take("sides")) {
                shape.sides = std::clamp(line.Integer(), MIN_SIDES, MAX_SIDES);
            } else if (line.Take("glow")) {
                shape.glow = true;
            } else if (line.Take("plain")) {
                shape.outline = 0;
            } else if (line.Take("lined")) {
                shape.outline = _outline;
            } else if (line.Take("mirror")) {
                mirror = true;
            } else if (line.Take("ring")) {
                copies = line.Integer();
            } else {
                return;
            }
        }
        // A ring of 4 is turned by 0, 90, 180 and 270 degrees. Each copy is mirrored after its
        // turn, and a count of 0 adds no shape.
        for (int i = 0; i < copies; ++i) AddShape(TurnedAboutNode(shape, 360.0f * i / copies), mirror);
    }

    ModelShape TurnedAboutNode(ModelShape shape, float degrees) const {
        const Quat turn = AngleAxis(degrees, UP);
        // The axis is upright in the model's space and passes through the pivot; the node's own
        // rotation plays no part.
        const Vec3 pivot = _model.nodes[_current.right].pivot;
        shape.position = pivot + turn * (shape.position - pivot);
        shape.rotation = turn * shape.rotation;
        return shape;
    }

    void AddShape(ModelShape shape, bool mirror) {
        shape.node = _current.right;
        _model.shapes.push_back(shape);
        shape.node = _current.left;
        // A mirrored node needs a shape on each side even without the word "mirror". On a single
        // node both copies are carried by that same node.
        if (mirror || _current.left != _current.right) _model.shapes.push_back(Mirrored(shape));
    }

    Model _model;
    AnimatorController _controller{.targets = {"root"}};
    std::map<std::string, Color, std::less<>> _paints;
    Nodes _current;
    float _outline = 0;
    float _unit = 1;
};

struct ModelCache {
    std::map<std::string, std::shared_ptr<const Model>> models;
};

}  // namespace

std::shared_ptr<const Model> Model::Read(std::string_view name, std::string_view palette) {
    ModelReader reader;
    const auto read = [&](WordLine& line) { reader.ReadLine(line); };
    if (!palette.empty()) ReadWordFile(fmt::format("palettes/{}.paints", palette), read);
    const std::string path = fmt::format("models/{}.model", name);
    ReadWordFile(path, read);
    return std::make_shared<Model>(reader.Finish(path));
}

std::shared_ptr<const Model> Model::Load(std::string_view name, std::string_view palette) {
    auto& model = Engine::Local<ModelCache>().models[fmt::format("{} {}", name, palette)];
    // If reading throws, the empty entry stays in the map and the next call tries again.
    if (!model) model = Read(name, palette);
    return model;
}

// Turns and scales about the other model's origin, then moves. Its nodes and clips are not taken
// over, and outlines keep their width. `other` must not be this model, since the loop walks its
// shapes while this list grows; call `MeasureBounds` afterwards.
void Model::Append(const Model& other, Vec3 position, float yaw, float scale) {
    const Quat turn = AngleAxis(yaw, UP);
    for (ModelShape shape : other.shapes) {
        shape.position = position + turn * shape.position * scale;
        shape.rotation = turn * shape.rotation;
        shape.size *= scale;
        shape.node = 0;
        shapes.push_back(shape);
    }
}

void Model::MeasureBounds() {
    if (shapes.empty()) return;
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const ModelShape& shape : shapes) {
        // Adding up the absolute half axes gives the upright box round a turned one: a cube of
        // size 2 turned 45 degrees about y reaches 0.71 + 0.71 = 1.41 in x and z, and 1 in y.
        const auto reach = [&](Vec3 axis) { return glm::abs(shape.rotation * (axis * shape.size / 2.0f)); };
        const Vec3 half = reach(RIGHT) + reach(UP) + reach(FORWARD);
        low = glm::min(low, shape.position - half);
        high = glm::max(high, shape.position + half);
    }
    centre = (low + high) / 2.0f;
    halfSize = (high - low) / 2.0f;
}

}  // namespace drav
