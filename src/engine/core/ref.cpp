/*
 * Frees the state that a tracked thing shares with its references, and words the error for using
 * an empty one.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace drav {

void Lifetime::Release() {
    // The thing's own Lifetime counts as a watcher, so the state outlasts whichever side goes
    // first.
    if (--_state->watchers == 0) delete _state;
}

void EmptyRefError::Throw(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw EmptyRefError(std::string("An empty reference was used: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace drav
