#pragma once

#include "engine/math/color.h"
#include "foundation/object_pool.h"

#include <optional>

namespace drav {

class RectTransform;

/// Base of what the display shows at a place in the world. Each kind overrides the `SetValue` that suits it.
class InGameUIElement : public Component {
public:
    virtual void SetUIPosition(Vec2 canvasPoint);
    virtual void SetUIPosition(Vec3 worldPosition);

    virtual void SetValue(int /*current*/, int /*max*/) {}
    virtual void SetValue(float /*current*/, float /*max*/) {}
    virtual void SetValue(Vec3 /*position*/, float /*damage*/, float /*size*/, std::optional<Color> /*color*/) {}
    virtual void SetValue(Vec3 /*position*/, std::string_view /*text*/, float /*size*/,
                          std::optional<Color> /*color*/) {}

    /// It stays where it was put, as the boss bar does.
    bool _isFixedPosition = false;
    /// The camera that it faces; given by whoever rents it.
    Ref<Object> _cameraTransform;

protected:
    void OnAwake() override;

private:
    Ref<RectTransform> _rectTransfrom;
};

class InGameUIPool : public ObjectPool<InGameUIElement> {
public:
    /// Rents an element into the display's layer of bars and labels; null for an unknown name.
    static InGameUIElement* RentOverhead(std::string_view name);
    /// Returns an element and empties the reference; nothing for an empty one.
    static void Dismiss(Ref<InGameUIElement>& element);
};

}  // namespace drav
