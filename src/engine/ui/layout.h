#pragma once

#include "engine/ui/rect_transform.h"

namespace drav {

/// Places its active children, in their order, at the end of every frame. An inner layout goes before an outer one.
class Layout : public Widget {
public:
    /// Between neighbours, and between the children and the edge.
    float spacing = 0;
    float padding = 0;
    /// The rectangle takes the length that the children need.
    bool fitsContent = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Arrange(const std::vector<RectTransform*>& children) = 0;
    /// Puts the child's centre at a point of this object's space.
    static void Center(RectTransform& child, Vec2 point);

private:
    struct System;
};

/// One row from left to right, or one column from the top down. The children keep their sizes.
class StackLayout : public Layout {
public:
    enum class Kind { Row, Column };

    explicit StackLayout(Kind kind) : _kind(kind) {}

    /// Where the children stand in the room that is left, as fractions from the bottom-left corner.
    Vec2 alignment{0.5f};

private:
    void Arrange(const std::vector<RectTransform*>& children) override;

    Kind _kind;
};

/// Rows of equal cells from the top down, as many to a row as fit, centred as a block. The children take the cell size.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    /// A row that is not full is centred too.
    bool centersShortRow = false;

private:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

}  // namespace drav
