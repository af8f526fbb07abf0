/*
 * Shows a number or text that rises one unit and fades within a second. The two tweens are built
 * on the first showing and rerun on later ones, since the object is reused through its pool.
 */
#include "run/hud/txt_damage.h"

#include "engine/render/world/world_text.h"
#include "engine/serial/number_text.h"

namespace drav {
namespace {

constexpr float SHOW_SECONDS = 1;
constexpr Vec3 RISE{0, 1, 0};

}  // namespace

void TxtDamage::OnAwake() {
    InGameUIElement::OnAwake();
    // Later showings overwrite the text's font size, so the template's is kept as the base;
    // otherwise the factors would multiply from one showing to the next.
    _fontSize = _txtDamagePro->fontSize;
}

void TxtDamage::SetValue(Vec3 position, float damage, float size, std::optional<Color> color) {
    SetValue(position, NumberText(damage), size, color);
}

void TxtDamage::SetValue(Vec3 position, std::string_view text, float size, std::optional<Color> color) {
    if (!_damageTweener) {
        const auto setAlpha = [this](float alpha) { _txtDamagePro->color.a = alpha; };
        _fadeTweener = Tweens::Value(
            *this, [] { return 1.0f; }, setAlpha, 0.0f, SHOW_SECONDS);
        _fadeTweener.Keep();
        _damageTweener = Tweens::Move(Self(), position, SHOW_SECONDS).Keep();
        _damageTweener.OnComplete({this, [this] { InGameUIPool::Instance()->ReturnObject(*this); }});
    }
    // The fade left alpha at 0, and an alpha in the given colour is replaced too.
    _txtDamagePro->color = color.value_or(WHITE).WithAlpha(1);
    _txtDamagePro->fontSize = _fontSize * size;
    _txtDamagePro->text = text;
    _damageTweener.ChangeValues(position, position + RISE).Restart();
    _fadeTweener.Restart();
}

void TxtDamage::OnLateUpdate() {
    if (_cameraTransform) Self().SetRotation(_cameraTransform->Rotation());
}

}  // namespace drav
