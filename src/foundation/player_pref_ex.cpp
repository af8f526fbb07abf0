/*
 * Converts between value trees and the Base64 text kept in the preference store, and clears the
 * store when its version text differs from the present one. Call `setPrefVersion` before `init`,
 * which compares against whatever version is set by then.
 */
#include "foundation/player_pref_ex.h"

#include "engine/core/engine.h"
#include "engine/serial/text.h"

namespace drav::PlayerPrefEx {
namespace {

constexpr std::string_view VERSION_KEY = "_playerPrefEx";

struct Format {
    std::string version = "0.0.10";
};

}  // namespace

std::string detail::Encode(const nrbf::Value& root) {
    return ToBase64(nrbf::Write(root));
}

std::optional<nrbf::Graph> detail::Decode(std::string_view key) {
    const std::string text = getString(key);
    if (text.empty()) return std::nullopt;
    const auto bytes = FromBase64(text);
    nrbf::Expect(bytes.has_value(), "the text is not Base64");
    return nrbf::Graph(*bytes);
}

void init() {
    if (getString(VERSION_KEY) == getPrefVersion()) return;
    Prefs().DeleteAll();
    // Written after the deletion, which would otherwise remove it and make the next `init` clear
    // the store again.
    setString(VERSION_KEY, getPrefVersion());
}

void setPrefVersion(std::string version) {
    Engine::Local<Format>().version = std::move(version);
}

std::string getPrefVersion() {
    return Engine::Local<Format>().version;
}

}  // namespace drav::PlayerPrefEx
