#pragma once

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace drav {

class Text;

/// A line over a screen that takes no presses and fades by itself. It keeps real time, so that a run whose time
/// stands still does not keep it either.
class UINotice : public Component {
public:
    /// A copy of `notice`, a template that carries this, in front of the rest of `parent`. Returns its text, which is
    /// for the caller to fill.
    static Text& Show(const Template& notice, Object& parent);

private:
    Routine Fade();
};

}  // namespace drav
