// The file operations the storage stands on. The default goes to the runtime's files; a test may
// put in its own, for example one that fails half-way through a write as a crash would.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Ludora {

class LuFileSystem {
  public:
    virtual ~LuFileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;
    // The whole file; null when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& path) = 0;
    // Creates or replaces the file with exactly these bytes, in place, on disk when it returns
    // true. A failure gives false and, when it knows it, the system's reason in `why`.
    virtual bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes, std::string* why) = 0;
    // Replaces `to` by `from` in one step; fails as WriteDurably does.
    virtual bool Rename(const std::string& from, const std::string& to, std::string* why) = 0;

    // The runtime's files; lives for the run.
    static LuFileSystem& Default();
};

}  // namespace Ludora
