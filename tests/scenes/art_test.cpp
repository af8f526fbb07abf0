/*
 * Loads each effect and each model by the name its asset file gives it, so a new file is covered
 * without an edit here.
 */
#include "engine/render/world/mesh.h"
#include "engine/render/world/model.h"
#include "engine/render/world/particle_effect.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace drav {
namespace {

using ArtTest = EngineTest;

TEST_F(ArtTest, EveryEffectReadsAndHasItsSprites) {
    for (const std::string& name : Assets::List("effects")) {
        for (const ParticleLayer& layer : ParticleEffect::Load(name)->layers) {
            EXPECT_TRUE(Assets::TryRead(layer.sprite.Path())) << name << " lacks " << layer.sprite.Name();
        }
    }
}

TEST_F(ArtTest, EveryModelReadsAndGoesOnOnlyToClipsItHas) {
    const std::filesystem::path folder = Assets::Root() / "models";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".model") continue;
        // The name keeps its subfolder and drops the extension, so models/a/b.model is read as
        // a/b.
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        for (const std::string& palette : Assets::List("palettes")) {
            EXPECT_FALSE(Mesh::Of(*Model::Read(name, palette)).indices.empty()) << name;
        }
        // One palette is enough here, since only the names of clips are checked.
        const auto controller = Model::Read(name, "moss")->controller;
        if (!controller) continue;
        // An empty `next` names no follower; a filled one has to be found in the same controller.
        for (const Clip& clip : controller->clips)
            EXPECT_TRUE(clip.next.empty() || controller->Find(clip.next)) << name;
    }
}

}  // namespace
}  // namespace drav
