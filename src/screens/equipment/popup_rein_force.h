#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widgets_fwd.h"
#include "foundation/ui_popup.h"

namespace drav {

/// Explains one type of enhancement stone.
class Popup_ReinForce : public UIPopup {
public:
    void Init(const Sprite& sprite, int count, int stoneType);
    void OnClickClose() { OnClose(); }

    // Set by the scene.
    Ref<Image> _imgRein;
    Ref<Text> _txtTitle, _txtReinCnt, _txtExplain;
};

}  // namespace drav
