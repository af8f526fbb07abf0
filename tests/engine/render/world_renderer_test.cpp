/*
 * Renders small worlds and reads the picture back, and checks how the camera rig follows its
 * target. The fixture sets up a camera that looks down at the ground at an angle, and Seen uses
 * the projection of that same camera to find the pixel for a point in the world.
 */
#include "engine/render/world/camera.h"
#include "engine/render/world/camera_rig.h"
#include "engine/render/world/model.h"
#include "engine/render/world/model_renderer.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/model_view.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace drav {
namespace {

std::shared_ptr<const Model> Cube(Color color) {
    auto model = std::make_shared<Model>();
    model->shapes.push_back({.color = color, .size = Vec3(2), .glow = true});
    // The bounds come from the shapes, so they are measured after the last shape is added.
    model->MeasureBounds();
    return model;
}

Object& At(Vec3 position) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    return object;
}

class WorldRendererTest : public EngineTest {
protected:
    WorldRendererTest() {
        Object& eye = At({0, 40, -28});
        eye.SetRotation(Euler({55, 0, 0}));
        camera = &eye.Add<Camera>();
    }

    Pixel Seen(const Bitmap& picture, Vec3 world) const {
        const Vec3 point = camera->WorldToViewport(world);
        // Viewport y grows upwards while the rows of the bitmap grow downwards, hence 1 - y.
        return picture.At(RoundToInt(point.x * picture.width), RoundToInt((1 - point.y) * picture.height));
    }

    Ref<Camera> camera;
};

TEST_F(WorldRendererTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    const auto cube = Cube(RED);
    At({-4, 0, 6}).Add<ModelRenderer>(cube);
    At({4, 0, 6}).Add<ModelRenderer>(cube).material.color = WHITE;
    At({0, 0, 90}).Add<ModelRenderer>(Cube(BLUE));
    auto& strip = At({-4, 0, -2}).Add<SpriteRenderer>();
    strip.sprite = Sprite("ui/circle");
    strip.color = GREEN;
    strip.size = {2, 12};
    // With the pivot at its near end the strip runs from z = -2 to z = 10, under the cube at z =
    // 6. It shows at z = 2 and is absent at z = -3.
    strip.pivot = {0.5f, 0};
    At({4, 0, -6}).Add<ParticleSystem>("FX_Torch");

    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& preview = canvas.AddChild("Preview");
    preview.Add<ModelView>().focus = ZERO;
    RectTransform::Of(preview).SetSize({100, 100});
    preview.AddChild("Cube").Add<ModelRenderer>(Cube(BLUE));
    Step();

    const Bitmap picture = Finger::Capture();
    EXPECT_EQ(Seen(picture, {-4, 0, 6}), (Pixel{255, 0, 0, 255})) << "the cube hides the strip";
    EXPECT_GT(Seen(picture, {4, 0, 6}).g, 150) << "the flashing copy";
    EXPECT_EQ(Seen(picture, {-4, 0, 2}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Seen(picture, {-4, 0, -3}), (Pixel{0, 0, 0, 255}));
    EXPECT_GT(Seen(picture, {4, 0.3f, -6}).r, 200) << "the flame";
    EXPECT_EQ(picture.At(360, 640), (Pixel{0, 0, 255, 255})) << "the model in the interface";
    EXPECT_EQ(picture.At(360, 600), (Pixel{0, 0, 0, 255}));
    // The four are the red cubes, which share one model, the strip, the flame and the cube in the
    // interface.
    EXPECT_EQ(Screen::Current()->DrawCalls(), 4) << "one for both red cubes, and none for the one out of sight";
}

TEST_F(WorldRendererTest, TheRigEasesAfterItsTargetAndCutsToATeleport) {
    auto& rig = camera->Self().Add<CameraRig>();
    rig.offset = {0, 40, -28};
    rig.sideLimit = 3;
    rig.follow = &At({0, 0, 200});
    Step();
    // The target is far off at first, so the rig jumps there in one frame: 200 - 28 = 172.
    EXPECT_THAT(rig.Position(), IsNear({0, 40, 172}));

    rig.follow->SetPosition({8, 0, 204});
    Step();
    EXPECT_LT(rig.Position().z, 173);
    RunFor(2);
    // The rig has caught up at 204 - 28 = 176, but x stops at the side limit of 3 although the
    // target is at 8.
    EXPECT_THAT(rig.Position(), IsNear({3, 40, 176}, 0.01f));

    rig.shakeAmplitude = 2;
    Step();
    EXPECT_GT(Distance(rig.Position(), {3, 40, 176}), 0.02f);
}

TEST_F(WorldRendererTest, APointBehindTheCameraIsBelowThePicture) {
    // A plain perspective divide would mirror a point behind the camera, which could put it back
    // into the picture.
    EXPECT_LT(camera->WorldToViewport({0, 0, -300}).y, 0);
}

}  // namespace
}  // namespace drav
