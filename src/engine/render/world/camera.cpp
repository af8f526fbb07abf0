/*
 * Remembers the camera enabled last and turns its pose into a `View`, whose proportions are those
 * of the canvas, not the window.
 */
#include "engine/render/world/camera.h"

#include "engine/core/engine.h"
#include "engine/render/display.h"
#include "engine/render/world/view.h"

namespace drav {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    Camera* camera = Engine::Local<MainCamera>().camera;
    // Disabling does not clear the entry, hence this check.
    return camera && camera->IsLive() ? camera : nullptr;
}

void Camera::OnEnable() {
    Engine::Local<MainCamera>().camera = this;
}

View Camera::GetView() const {
    return {Position(), Self().Rotation(), fieldOfView, CANVAS_SIZE.x / CANVAS_SIZE.y};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return GetView().ToViewport(world);
}

}  // namespace drav
