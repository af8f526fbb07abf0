/*
 * Runs one scene load at a time behind a progress panel. `LoadScene` claims the `_isDoing` flag,
 * leaves the label and starts the routine `Load`, which steps once a frame, holds the new scene
 * back until the shown count is full, and then frees the flag.
 */
#include "foundation/scene_change.h"

#include "engine/core/scenes.h"
#include "engine/ui/text.h"

namespace drav {

void SceneChange::LoadScene(const std::string& currentScene, const std::string& nextScene) {
    if (std::exchange(_isDoing, true)) return;
    storeLabel(currentScene);
    StartRoutine(Load(nextScene));
}

Routine SceneChange::Load(std::string scene) {
    // Where a load that is held back stops reporting progress.
    constexpr float LOADED_PERCENTAGE = 90;

    Loading->SetActive(true);
    const auto load = Scenes::Instance().Load(scene);
    load->allowActivation = false;
    float past_time = 0;
    float percentage = 0;
    while (!load->done) {
        past_time += Time::Delta();
        if (percentage < LOADED_PERCENTAGE) {
            percentage = Lerp(percentage, load->progress * 100, past_time);
            // The weight starts again from 0, so the rest up to 100 is counted up instead of
            // jumped; only at 100 may the scene enter.
            if (percentage >= LOADED_PERCENTAGE) past_time = 0;
        } else {
            percentage = Lerp(percentage, 100.0f, past_time);
            load->allowActivation = percentage == 100;
        }
        Loading_text->SetText(fmt::format("{}%", std::lround(percentage)));
        co_await NextFrame();
    }
    _isDoing = false;
    Loading->SetActive(false);
}

}  // namespace drav
