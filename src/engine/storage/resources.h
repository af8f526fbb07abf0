#pragma once

#include <map>

#include "engine/core/engine.h"
#include "engine/core/template.h"

namespace drav {

/// The templates that code asks for by name, because no scene hands them over.
class Resources {
public:
    static void Register(const Template& resource) { All()[resource.Name()] = resource; }

    /// Empty when there is none of that name.
    static Template Load(const std::string& name) { return All()[name]; }

private:
    static std::map<std::string, Template>& All() { return Engine::Local<Resources>()._templates; }

    std::map<std::string, Template> _templates;
};

}  // namespace drav
