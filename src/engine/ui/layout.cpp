/*
 * Enabled layouts register in a shared system, which arranges them all in the layout phase of the
 * frame. For each one it gathers the active children that have a rectangle and hands them to
 * Arrange, which may first resize the layout itself and then places them.
 */
#include "engine/ui/layout.h"

#include "engine/core/engine.h"

namespace drav {
namespace {

// Counts the object and its ancestors, so an object at the top has depth 1.
int Depth(const Component* component) {
    int depth = 0;
    for (const Object* object = &component->Self(); object; object = object->Parent()) ++depth;
    return depth;
}

// The length of a run with gaps only between its members: 3 of 100 with a spacing of 10 take 320.
float Span(int count, float each, float spacing) {
    return count > 0 ? count * each + (count - 1) * spacing : 0;
}

}  // namespace

struct Layout::System {
    System() {
        Engine::Current().On(Phase::Layout).Add(nullptr, [this] { ArrangeAll(); });
    }

    void ArrangeAll() {
        // Deepest first, because an inner layout that fits its content changes the size its outer
        // layout then measures. Arrange must not enable or disable a layout, as that changes the
        // list being walked.
        std::ranges::sort(live, std::greater(), Depth);
        for (Layout* layout : live) {
            children.clear();
            for (const auto& child : layout->Self().Children()) {
                auto* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr;
                if (rect) children.push_back(rect);
            }
            layout->Arrange(children);
        }
    }

    std::vector<Layout*> live;
    // Refilled for each layout, so its contents hold only during one Arrange call.
    std::vector<RectTransform*> children;
};

void Layout::OnEnable() {
    Engine::Local<System>().live.push_back(this);
}

void Layout::OnDisable() {
    std::erase(Engine::Local<System>().live, this);
}

void Layout::Center(RectTransform& child, Vec2 point) {
    // Subtracting the rectangle's centre allows for a child whose origin is not in its middle.
    child.Self().SetLocalPosition(Vec3(point - child.LocalRect().Center(), 0));
}

void StackLayout::Arrange(const std::vector<RectTransform*>& children) {
    const int axis = _kind == Kind::Row ? 0 : 1;
    // With a member length of zero this is the sum of the gaps alone; the children's own lengths
    // follow.
    float length = Span(children.size(), 0, spacing);
    for (const RectTransform* child : children) length += child->Size()[axis];
    if (fitsContent) {
        Vec2 size = GetRect().Size();
        size[axis] = length + 2 * padding;
        GetRect().SetSize(size);
    }

    // Read after the resize above, so that the area already has the fitted length.
    const Rect area{GetRect().LocalRect().min + padding, GetRect().LocalRect().max - padding};
    const float start = area.min[axis] + (area.Size()[axis] - length) * alignment[axis];
    float passed = 0;
    for (RectTransform* child : children) {
        const Vec2 size = child->Size();
        Vec2 center = area.min + (area.Size() - size) * alignment + size * 0.5f;
        const float along = passed + size[axis] / 2;
        // Local y runs upwards, so a column counts down from its far end. Two children of 100 with
        // a spacing of 10 have a length of 210 and stand at 160 and 50 above the start.
        center[axis] = start + (_kind == Kind::Row ? along : length - along);
        Center(*child, center);
        passed += size[axis] + spacing;
    }
}

void GridLayout::Arrange(const std::vector<RectTransform*>& children) {
    const Vec2 step = cellSize + spacing;
    const int count = children.size();
    // One spacing is added because the last cell has none after it: a width of 340 with padding
    // 10, spacing 10 and cells of 100 gives 330 / 110, or 3. At least one column is kept, as the
    // code below divides by it.
    const int columns = std::max(FloorToInt((GetRect().Size().x - 2 * padding + spacing) / step.x), 1);
    if (fitsContent) {
        const int rows = (count + columns - 1) / columns;
        GetRect().SetSize({GetRect().Size().x, Span(rows, cellSize.y, spacing) + (rows > 0 ? 2 * padding : 0)});
    }

    const Rect area = GetRect().LocalRect();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // Five children in three columns leave two in the last row, which then stand half a step
        // to each side of the centre.
        const int inRow = centersShortRow ? std::min(columns, count - row * columns) : columns;
        children[i]->SetSize(cellSize);
        Center(*children[i], {area.Center().x + (column - (inRow - 1) / 2.0f) * step.x,
                              area.max.y - padding - cellSize.y / 2 - row * step.y});
    }
}

}  // namespace drav
