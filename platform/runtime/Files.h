#pragma once
// Files and the storage folders of the application. Paths are plain filesystem paths; every
// operation reports failure by its result and never throws.
#include <cstdint>
#include <filesystem>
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

// Where the application keeps its files. The folders are made on first use.
class Storage {
public:
    // The name the folders are made for ("Volantrix"); set once at start-up, before any folder is read.
    static void setApplicationName(std::string name);
    static const std::string& applicationName();

    // The application's private folder in the user's data folder (XDG_DATA_HOME on Linux).
    static std::filesystem::path applicationStorageDirectory();
    static std::filesystem::path documentsDirectory();
    static std::filesystem::path cacheDirectory();
};

}  // namespace runtime
