#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/render/world/drawable.h"

namespace drav {

/// A ribbon that narrows and fades along the way its object has come. It notes that way only while it is drawn.
class TrailRenderer : public Drawable {
public:
    Color color = WHITE;
    float width = 0.4f;
    /// How long the ribbon takes to fade.
    float seconds = 0.2f;

    /// Forgets the way so far; being enabled does so too.
    void Clear() { _count = 0; }

    void Draw(WorldRenderer& renderer) override;

protected:
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    /// The newest first.
    std::array<Point, 10> _points{};
    std::size_t _count = 0;
};

}  // namespace drav
