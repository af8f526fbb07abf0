/*
 * Logs what is to be shared and appends it to the list that `Shared` returns, oldest first.
 */
#include "engine/services/share_sheet.h"

#include "engine/core/engine.h"

namespace drav {

ShareSheet& ShareSheet::Instance() {
    return Engine::Local<ShareSheet>();
}

void ShareSheet::Share(Content content) {
    Log::Info("Share sheet: \"{}\", \"{}\" {}", content.subject, content.text, content.file);
    _shared.push_back(std::move(content));
}

}  // namespace drav
