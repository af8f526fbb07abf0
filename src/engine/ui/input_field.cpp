/*
 * A press gives the field focus, and while it lasts each update feeds the typed text through Type
 * and redraws the label with a caret. Change events come from the update alone.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/serial/text.h"

namespace drav {
namespace {

// Drops one UTF-8 character: trailing bytes of the form 10xxxxxx go first, then the lead byte. For
// the bytes C3 A9, A9 goes in the loop and C3 after it.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::OnAttach() {
    Widget::OnAttach();
    GetRect().catchesPointer = true;
}

void InputField::SetText(std::string_view text) {
    _text = text;
    Redraw();
}

void InputField::OnPointerDown(Vec2) {
    _focused = true;
    _focusFrame = Time::Frame();
}

void InputField::OnDisable() {
    _focused = false;
    Redraw();
}

void InputField::OnUpdate() {
    if (!_focused) return;
    // The press that gave the focus is still reported in that frame and must not take it away
    // again.
    if (Input::PointerWentDown() && Time::Frame() != _focusFrame) _focused = false;

    const std::string before = _text;
    Type(Input::TypedText());
    Redraw();
    if (_text != before) onValueChanged(_text);
}

void InputField::Type(std::string_view typed) {
    // Return clears the focus, which also drops whatever was typed after it.
    while (_focused && !typed.empty()) {
        const std::string_view rest = typed;
        const char32_t code = TakeCharacter(typed);
        const std::string_view bytes = rest.substr(0, rest.size() - typed.size());
        if (code == '\r') {
            _focused = false;
        } else if (code == '\b') {
            EraseLastCharacter(_text);
        } else if ((!digitsOnly || (code >= '0' && code <= '9')) && _text.size() + bytes.size() <= maxLength) {
            // A character is added with all its bytes or not at all, so the limit never splits
            // one.
            _text += bytes;
        }
    }
}

void InputField::Redraw() {
    if (label) label->SetText(_focused ? _text + "|" : _text);
    if (placeholder) placeholder->SetActive(_text.empty() && !_focused);
}

}  // namespace drav
