#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace drav {

/// One line of typed text. A press on it gives it the keyboard; return or a press elsewhere takes it away.
class InputField : public Widget, public PointerListener {
public:
    Ref<Text> label;
    /// Shown while the field is empty and idle.
    Ref<Object> placeholder;
    bool digitsOnly = false;
    /// In bytes.
    std::size_t maxLength = 200;
    /// Raised by typing, not by `SetText`.
    Event<const std::string&> onValueChanged;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    void OnPointerDown(Vec2 position) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Type(std::string_view typed);
    void Redraw();

    std::string _text;
    bool _focused = false;
    std::int64_t _focusFrame = 0;
};

}  // namespace drav
