#pragma once

#include "engine/core/event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drav {

/// A scene on its way in.
struct SceneLoad {
    /// Climbs to 0.9 and stays there until the scene is activated, then 1.
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// The scenes by name, and the change from one to the next.
class Scenes {
public:
    static Scenes& Instance();

    /// `build` makes the scene's objects with `Object::Create`.
    void Register(std::string name, std::function<void()> build);
    std::vector<std::string> Names() const;
    const std::string& CurrentName() const { return _current; }

    /// Begins a load, in place of any that is under way. The scene is replaced at the end of the first frame in
    /// which the load is ready and allowed. Both loads throw for an unknown name.
    std::shared_ptr<SceneLoad> Load(const std::string& name);
    /// Replaces the scene at once. Only between frames.
    void LoadNow(const std::string& name);

    /// Raised when the old scene is gone, before the new one is built.
    Event<> SceneChanging;

private:
    friend class Engine;

    const std::function<void()>& Builder(const std::string& name) const;
    void EndFrame();

    std::map<std::string, std::function<void()>> _builders;
    std::string _current;
    std::string _next;
    std::shared_ptr<SceneLoad> _load;
};

}  // namespace drav
