/*
 * Makes objects from a shared, named recipe: creates the object, then runs the builder on it while
 * it is asleep.
 */
#include "engine/core/template.h"

#include "engine/core/object.h"

namespace drav {

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

const Template::Recipe& Template::GetRecipe() const {
    if (!_recipe) throw std::logic_error("An empty template was used.");
    return *_recipe;
}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

Object& Template::Instantiate(Object* parent) const {
    // Name throws for an empty template, so in that case no object has been made yet.
    Object& object = Object::Create(Name(), parent);
    object._origin = *this;
    try {
        // On a throw the half-built object is destroyed before the exception goes on.
        object.BuildAsleep(GetRecipe().build);
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    return object;
}

}  // namespace drav
