#pragma once
// Files and the storage folders of the application. Paths are plain filesystem paths; every
// operation reports failure by its result and never throws.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

namespace files {
std::optional<Bytes> read(const std::filesystem::path& path);
// Creates or empties the file and writes the bytes in place, flushed to disk; a failed write
// removes what it left. `why`, when given, receives the system's reason for a failure.
bool writeDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                  std::string* why = nullptr);
// Writes `path`.tmp durably and renames it over `path`, so a crash leaves either the old file or
// the new one, never half of one.
bool writeAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* why = nullptr);
bool exists(const std::filesystem::path& path);
bool remove(const std::filesystem::path& path);
bool copy(const std::filesystem::path& from, const std::filesystem::path& to);
bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* why = nullptr);
bool createDirectories(const std::filesystem::path& path);
}  // namespace files

// What the folder rules read: the environment and the user's entry in the password database. Tests
// give their own, so that no rule is ever tried on a real home.
struct FolderSources {
    // A variable's value; null when it is not set.
    std::function<std::optional<std::string>(const char* name)> variable;
    // The home folder of the user's entry in the password database; null when there is none.
    std::function<std::optional<std::string>()> passwordHome;

    // The process's environment and password database.
    static FolderSources system();
};

namespace folders {
// HOME when it is set and not empty, else the password database's home; empty when neither has one.
std::filesystem::path home(const FolderSources& from);
// The variable when it holds an absolute path (the XDG rules ignore a relative one), else
// `underHome` in the home folder; empty when there is neither.
std::filesystem::path xdgBase(const FolderSources& from, const char* variable, const char* underHome);
// The application's folder in the user's data folder (XDG_DATA_HOME, else ~/.local/share); empty
// when there is no data folder.
std::filesystem::path applicationData(const FolderSources& from, const std::string& applicationName);
}  // namespace folders

// Where the application keeps its files, by the system's rules (the XDG rules on Linux).
class Storage {
public:
    // The name the folders are made for ("Volantrix"); set once at start-up, before any folder is read.
    static void setApplicationName(std::string name);
    static const std::string& applicationName();

    // The application's private folder in the user's data folder, made on first use. Empty when the
    // user has no home folder and no absolute XDG_DATA_HOME: nothing may then be kept.
    static std::filesystem::path applicationStorageDirectory();
    // Where these folders are (XDG_DOCUMENTS_DIR or ~/Documents, XDG_CACHE_HOME or ~/.cache, the home
    // folder); they are not made. Empty when unknown.
    static std::filesystem::path documentsDirectory();
    static std::filesystem::path cacheDirectory();
    static std::filesystem::path userDirectory();
    // The folder of the running program; empty when the system does not say.
    static std::filesystem::path applicationDirectory();
};

}  // namespace runtime
