#pragma once

#include "engine/core/component.h"

namespace drav {

class Text;

/// Tells the player that the start could not reach the game server, at whichever step. Its button quits the game.
class Popup_LoginError : public Component {
public:
    // Set by the scene.
    Ref<Text> _title;
    Ref<Text> _desc;
    Ref<Text> _btnText;

    void Show();
    void OnClickComfirm();
};

}  // namespace drav
