#pragma once

#include "engine/core/component.h"

namespace drav::Velmora {

/// A panel of the test scene. It stays active, and is put away by moving it off the screen.
class GSPanel : public Component {
public:
    virtual void OnClickShow() { MoveTo(0); }
    void OnClickBack() { MoveTo(_parkingX); }

protected:
    explicit GSPanel(float parkingX) : _parkingX(parkingX) {}

private:
    void MoveTo(float x) { Self().SetLocalPosition({x, Self().LocalPosition().y, 0}); }

    float _parkingX;
};

}  // namespace drav::Velmora
