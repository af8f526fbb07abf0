#pragma once

#include "run/hud/run_popup.h"

namespace drav {

class Animator;
class Button;

/// Shows how the run ended, and the loot that the server's chapter-end reply confirmed.
class UIResult : public LootPopup {
public:
    void Show(bool isWin);
    /// Only its buttons lead on from here.
    void OnClickBackKey() override {}

    // Set by the scene.
    Ref<Animator> _anim;
    Ref<Button> _btnRestart;
};

}  // namespace drav
