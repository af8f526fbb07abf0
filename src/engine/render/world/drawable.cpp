/*
 * Keeps the roster of enabled drawables.
 */
#include "engine/render/world/drawable.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace drav {

Roster<Drawable>& Drawable::All() {
    return Engine::Local<Roster<Drawable>>();
}

bool Drawable::IsInInterface() {
    // The parents are searched once; the answer holds until the next enabling or change of parent.
    if (!_inInterface) _inInterface = Self().GetInParents<RectTransform>() != nullptr;
    return *_inInterface;
}

void Drawable::OnEnable() {
    _inInterface.reset();
    All().Add(*this);
}

}  // namespace drav
