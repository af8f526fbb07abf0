#pragma once

#include "foundation/singleton.h"

namespace drav {
class InputField;
}

namespace drav::Velmora {

/// Shows and edits the shared user record.
class GSUserView : public ServiceSingleton<GSUserView> {
public:
    // Set by the scene.
    Ref<InputField> _nickname, _coin, _item1, _record1, _idle1;

    void OnClickShow();
    /// Changes and saves nothing unless the coin field holds an integer.
    void OnClickSave();
};

}  // namespace drav::Velmora
