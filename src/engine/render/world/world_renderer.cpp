/*
 * Lets the drawables outside the interface fill the model and quad batches, then draws both; the
 * view and display are set first because the drawables read them.
 */
#include "engine/render/world/world_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/world/camera.h"

namespace drav {

void WorldRenderer::Draw(Display& display) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    _display = &display;
    _view = camera->GetView();

    if (const Color background = camera->background; background != BLACK) {
        const Viewport& picture = display.GetViewport();
        // glClear ignores the viewport, so the scissor confines it to the picture.
        glEnable(GL_SCISSOR_TEST);
        glScissor(picture.x, picture.y, picture.width, picture.height);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    Drawable::All().ForEach([this](Drawable& drawable) {
        if (!drawable.IsInInterface()) drawable.Draw(*this);
    });
    // Models come first, so that the quads can be tested against their depth.
    _models.Draw(display, *_view);
    _quads.Draw(display, *_view);
}

float WorldRenderer::PixelsPerUnit(Vec3 at) const {
    return _view->ShareOfHeight(at) * static_cast<float>(_display->GetViewport().height);
}

Rect WorldRenderer::FindSprite(const Sprite& sprite, float width, Vec3 at) const {
    // A width of 2 units at 50 pixels each asks for about 100 pixels.
    return GetAtlas().FindAbout(sprite, width * PixelsPerUnit(at));
}

}  // namespace drav
