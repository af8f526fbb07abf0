#pragma once

#include "run/hud/run_popup.h"

namespace drav {

class Button;
class Text;

/// Says that the run's end has not reached the server, and offers to send it again or to leave without the loot.
///
/// Its buttons lead to the display, which sends the end and tells the popup how it is going.
class UIChapterEndRetry : public RunPopup {
public:
    void Show();
    /// While the end is under way the retry button cannot be pressed.
    void SetSending(bool sending);
    /// Only its buttons lead on from here.
    void OnClickBackKey() override {}

    // Set by the scene.
    Ref<Text> _note;
    Ref<Button> _btnRetry;
};

}  // namespace drav
