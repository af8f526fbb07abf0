#pragma once

#include "engine/ui/rect_transform.h"

namespace drav {

class Painter;

/// What an interface object shows; it has one at most. A disabled one is not drawn, but its children are.
class Graphic : public Widget {
public:
    Color color = WHITE;

    /// Called only when there is a display and the object is in view.
    virtual void Paint(Painter& painter) = 0;

protected:
    void OnAttach() override {
        Widget::OnAttach();
        GetRect()._graphic = this;
    }
};

}  // namespace drav
