#pragma once

#include <functional>
#include <memory>
#include <string>

namespace drav {

class Object;

/// A named recipe for an object with its components and children. Cheap to copy; a default one is empty.
class Template {
public:
    using Builder = std::function<void(Object&)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    const std::string& Name() const;

    /// Builds a copy named after the template, under `parent` or at the top of the scene. Nothing of it wakes
    /// until all of it is built, and not then if the builder left it inactive. Throws for an empty template,
    /// and leaves nothing behind when the builder throws.
    Object& Instantiate(Object* parent = nullptr) const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> _recipe;
};

}  // namespace drav
