#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/serial/text.h"

namespace drav {
namespace {

constexpr int IDENTIFIER_BYTES = 16;

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::filesystem::path(data) / "drav";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/drav";
}

std::filesystem::path DataPath(std::string_view name) {
    const std::filesystem::path folder = Engine::Current().Options().dataDir;
    return folder.empty() ? folder : folder / name;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(path.parent_path(), reportedBelow);

    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    const bool replaced = file >= 0 && WriteAll(file, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    if (file >= 0) {
        close(file);
        if (!replaced) unlink(temporary.c_str());
    }
    return replaced;
}

std::string ReadOrMakeIdentifier(const std::filesystem::path& path) {
    const std::optional<std::string> stored = ReadFile(path);
    std::error_code unknown;
    // A new identifier in its place would lose the account for good.
    if (!stored && std::filesystem::exists(path, unknown)) throw std::runtime_error("Cannot read " + path.string());

    std::string identifier(Trim(stored.value_or("")));
    if (identifier.empty()) {
        identifier = RandomHex(IDENTIFIER_BYTES);
        if (!path.empty()) ReplaceFile(path, identifier + '\n');
    }
    return identifier;
}

}  // namespace drav
