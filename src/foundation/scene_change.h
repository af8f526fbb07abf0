#pragma once

#include "foundation/singleton.h"

namespace drav {

class Text;

/// The only way the game changes scenes: behind a panel that counts up to 100%, on scaled time.
class SceneChange : public DontMonoSingleton<SceneChange> {
public:
    /// Ignored while a load runs. `currentScene` is a label for the next scene: see `storeLabel`.
    void LoadScene(const std::string& currentScene, const std::string& nextScene);
    bool IsLoading() const { return _isDoing; }

    // Set by the scene.
    Ref<Object> Loading;
    Ref<Text> Loading_text;
    /// Leaves a load's label where the next scene looks for it.
    Callback<const std::string&> storeLabel;

private:
    Routine Load(std::string scene);

    bool _isDoing = false;
};

}  // namespace drav
