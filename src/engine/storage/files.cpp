#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/serial/text.h"

namespace drav {
namespace {

constexpr int IDENTIFIER_BYTES = 16;
/// What a temporary file's name adds to the name of the file that it will replace, before six random letters or
/// digits. Nothing else in the data folder is named so.
constexpr std::string_view PARTIAL = ".partial-";
constexpr int RANDOM_LETTERS = 6;
/// More than any player keeps, and a bound for a folder that answers oddly.
constexpr int MOST_DAMAGED_COPIES = 1000;

std::error_code LastError() {
    return {errno, std::system_category()};
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

/// A rename is only kept through a power loss once the folder that holds it is on the disk too.
bool SyncFolder(const std::filesystem::path& folder) {
    const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    // Some file systems cannot flush a folder, and keep their renames by other means.
    const bool synced = fsync(file) == 0 || errno == EINVAL;
    close(file);
    return synced;
}

bool IsTemporary(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::size_t mark = name.rfind(PARTIAL);
    if (mark == 0 || mark == name.npos || name.size() != mark + PARTIAL.size() + RANDOM_LETTERS) return false;
    return std::all_of(name.begin() + mark + PARTIAL.size(), name.end(),
                       [](unsigned char letter) { return std::isalnum(letter); });
}

void RemoveTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsTemporary(entry.path())) std::filesystem::remove(entry.path(), error);
    }
}

bool IsIdentifier(std::string_view text) {
    return text.size() == 2 * IDENTIFIER_BYTES &&
           std::all_of(text.begin(), text.end(), [](unsigned char digit) { return std::isxdigit(digit); });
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

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (ssize_t got = 0; (got = read(file, buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            bytes.append(buffer, got);
        } else if (errno != EINTR) {
            error = LastError();
            break;
        }
    }
    close(file);
    if (error) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(path.parent_path(), reportedBelow);

    std::string temporary = fmt::format("{}{}{}", path.string(), PARTIAL, std::string(RANDOM_LETTERS, 'X'));
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    const bool replaced = file >= 0 && WriteAll(file, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0 &&
                          SyncFolder(path.parent_path());
    if (!replaced) Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    if (file >= 0) {
        close(file);
        if (!replaced) unlink(temporary.c_str());
    }
    return replaced;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path) {
    for (int copy = 1; copy <= MOST_DAMAGED_COPIES; ++copy) {
        const std::filesystem::path aside = path.string() + (copy == 1 ? ".damaged" : fmt::format(".damaged-{}", copy));
        // Neither way replaces a file that is there: the second serves file systems that cannot rename so.
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EINVAL && link(path.c_str(), aside.c_str()) == 0) {
            unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> ReadOrMakeIdentifier(const std::filesystem::path& path) {
    std::error_code error;
    const std::optional<std::string> stored = path.empty() ? std::nullopt : ReadFile(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        // A new identifier in its place would lose the account for good.
        Log::Error("Cannot read {}: {}", path.string(), error.message());
        return std::nullopt;
    }
    if (stored) {
        if (const std::string_view identifier = Trim(*stored); IsIdentifier(identifier)) return std::string(identifier);
        const std::optional<std::filesystem::path> aside = SetAside(path);
        if (!aside) {
            Log::Error("{} is damaged, and cannot be set aside: {}", path.string(), std::strerror(errno));
            return std::nullopt;
        }
        Log::Warning("{} is damaged, and was set aside as {}; a new identifier takes its place", path.string(),
                     aside->string());
    }
    std::string identifier = RandomHex(IDENTIFIER_BYTES);
    // One that is used and then lost would leave behind whatever was bound to it. The failed write has said why.
    if (!path.empty() && !ReplaceFile(path, identifier + '\n')) return std::nullopt;
    return identifier;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : _file(open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    // The system lets go of the lock when the process ends, so a killed copy never leaves the folder held.
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) {
        RemoveTemporaryFiles(folder);
        return;
    }
    const std::error_code error = LastError();
    if (_file >= 0) close(_file);
    if (error == std::errc::operation_would_block) {
        throw std::runtime_error(fmt::format("Drav already runs on the data folder {}", folder.string()));
    }
    throw std::system_error(error, fmt::format("Cannot hold the data folder {}", folder.string()));
}

DataFolderLock::~DataFolderLock() {
    close(_file);
}

}  // namespace drav
