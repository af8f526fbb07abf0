#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace drav {

/// "drav" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

/// A path inside the running game's data folder; empty when the game was given none.
std::filesystem::path DataPath(std::string_view name);

/// The file's bytes; none when it cannot be read, with the reason in `error`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file, readable by its owner alone, so that a kill or a power loss at any moment leaves the old or the
/// new contents. Makes the folder when it is missing. Logs and returns false on failure.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file to the first free name of "NAME.damaged", "NAME.damaged-2" and so on, so that no earlier
/// copy is ever lost. Returns the new name, or none when it could not be renamed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// A random identifier of 32 hexadecimal digits that is made once and then kept in a file of its own. An empty path
/// keeps nothing. A damaged file is set aside and replaced; one that is there but cannot be read is left as it is, and
/// gives none. A new one is given only once it is on the disk: one that cannot be written gives none. Each is logged.
std::optional<std::string> ReadOrMakeIdentifier(const std::filesystem::path& path);

/// Holds a data folder for this process alone until the lock ends or the process does, however it ends. Once it is
/// held, the temporary files in it can only be ones that a killed copy of the game left, and they are removed.
class DataFolderLock {
public:
    /// Throws when another process holds the folder, or it cannot be held.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _file;
};

}  // namespace drav
