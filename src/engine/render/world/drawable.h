#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/roster.h"

namespace drav {

class WorldRenderer;

/// Something that the camera sees. It costs nothing in a frame that is not drawn.
class Drawable : public Component {
public:
    static Roster<Drawable>& All();

    /// Hands its triangles to the renderer. May be called twice for one frame.
    virtual void Draw(WorldRenderer& renderer) = 0;

    /// One on or below an interface object is left to a `ModelView` or `ParticleView`.
    bool IsInInterface();

protected:
    void OnEnable() override;
    void OnDisable() override { All().Remove(*this); }
    void OnParentChanged() override { _inInterface.reset(); }

private:
    friend class Roster<Drawable>;

    std::size_t _rosterIndex = 0;
    std::optional<bool> _inInterface;
};

/// Translucent things are drawn after the models, stage by stage. Text alone is not hidden by models.
enum class DrawStage { Shadow, Ground, Effect, Text, COUNT };

}  // namespace drav
