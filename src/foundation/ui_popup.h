#pragma once

#include "foundation/back_key_observer.h"

namespace drav {

/// Base of every popup: while it is shown, the back key closes it. Overrides call the base.
class UIPopup : public BackKeyTaker {
public:
    void OnClickBackKey() override { OnClose(); }
    virtual void OnClose() { Self().SetActive(false); }
};

/// A panel that can only be closed.
class UICommon : public Component {
public:
    virtual void OnClose() { Self().SetActive(false); }
};

}  // namespace drav
