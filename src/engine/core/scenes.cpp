/*
 * Keeps scene builders by name and swaps scenes through the World. Load only notes the name and
 * hands out a progress record; EndFrame advances that record and, once it is ready and allowed,
 * goes through LoadNow.
 */
#include "engine/core/scenes.h"

#include "engine/core/engine.h"
#include "engine/core/world.h"

#include <fmt/format.h>

namespace drav {
namespace {

constexpr float READY_PROGRESS = 0.9f;
constexpr float PROGRESS_PER_FRAME = 0.3f;

}  // namespace

Scenes& Scenes::Instance() {
    return Engine::Local<Scenes>();
}

void Scenes::Register(std::string name, std::function<void()> build) {
    _builders[std::move(name)] = std::move(build);
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : _builders) names.push_back(name);
    return names;
}

const std::function<void()>& Scenes::Builder(const std::string& name) const {
    const auto found = _builders.find(name);
    if (found != _builders.end()) return found->second;
    throw std::invalid_argument(
        fmt::format("There is no scene named \"{}\". The scenes are: {}.", name, fmt::join(Names(), ", ")));
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    // Called only for its throw, so an unknown name leaves a load under way untouched.
    Builder(name);
    _next = name;
    return _load = std::make_shared<SceneLoad>();
}

void Scenes::LoadNow(const std::string& name) {
    const auto& build = Builder(name);
    World::Current().ReplaceScene([&] {
        // Set before the event, so its listeners already read the new name.
        _current = name;
        SceneChanging();
        build();
    });
}

void Scenes::EndFrame() {
    if (!_load) return;
    // A new load reads 0.3, 0.6, 0.9, so it activates in its third call at the earliest.
    _load->progress = std::min(_load->progress + PROGRESS_PER_FRAME, READY_PROGRESS);
    if (_load->progress < READY_PROGRESS || !_load->allowActivation) return;
    // Taken out first: a builder may itself call Load, and that new request must survive this one.
    const auto load = std::exchange(_load, nullptr);
    LoadNow(std::exchange(_next, {}));
    load->progress = 1;
    load->done = true;
}

}  // namespace drav
