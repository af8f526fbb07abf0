#pragma once

#include "engine/core/template.h"
#include "engine/ui/text.h"

namespace drav {

/// How a request failed, as the player is told it.
enum class RequestFailure {
    /// The server gave no answer: it is down, or the connection is.
    NoAnswer,
    /// The server answered, with a refusal or a reply that could not be read.
    Refused,
};

/// A line over the screen saying that a request failed. It takes no presses and fades by itself.
class UIRequestNotice : public Component {
public:
    /// Makes a copy of `notice`, whose root carries this component, as the last child of `parent`, in place of any
    /// notice that `parent` still shows.
    static void Show(const Template& notice, Object& parent, RequestFailure failure);

    // Set by the scene.
    Ref<Text> _text;

private:
    Routine Fade();
};

}  // namespace drav
