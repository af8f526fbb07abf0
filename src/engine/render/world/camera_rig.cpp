#include "engine/render/world/camera_rig.h"

#include "engine/core/engine.h"

namespace drav {
namespace {

/// A target that is further off has been moved at a stroke, and the rig cuts to it.
constexpr float CUT_DISTANCE = 12;
constexpr float SHAKE_UNITS = 0.13f;
/// Radians a second; unrelated, so that the shake does not repeat.
constexpr double SHAKE_ACROSS = 83, SHAKE_UP = 107;

}  // namespace

void CameraRig::OnAwake() {
    _focus = Position() - offset;
    Engine::Current().On(Phase::Animation).Add(this, &CameraRig::Move);
}

void CameraRig::Move() {
    if (!IsLive()) return;
    if (follow) {
        Vec3 wanted = WithY(follow->Position(), 0);
        wanted.x = std::clamp(wanted.x, -sideLimit, sideLimit);
        const bool cut = Distance(_focus, wanted) > CUT_DISTANCE;
        _focus = Lerp(_focus, wanted, cut ? 1 : 1 - std::exp(-Time::Delta() / lag));
    }
    const Vec3 shake(std::sin(Time::Now() * SHAKE_ACROSS), std::sin(Time::Now() * SHAKE_UP), 0);
    Self().SetPosition(_focus + offset + Self().Rotation() * shake * (shakeAmplitude * SHAKE_UNITS));
}

}  // namespace drav
