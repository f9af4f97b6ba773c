// Files kept in a map, for tests and fuzz targets that judge many files quickly and must never
// reach a disk. Installed for the storage while the object lives.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/LuFileSystem.h"

namespace test {

class MemoryFiles : public Ludora::LuFileSystem {
  public:
    using Bytes = std::vector<std::uint8_t>;

    MemoryFiles() { Ludora::LuFile::SetFileSystem(this); }
    ~MemoryFiles() override { Ludora::LuFile::SetFileSystem(nullptr); }
    MemoryFiles(const MemoryFiles&) = delete;
    MemoryFiles& operator=(const MemoryFiles&) = delete;

    bool Exists(const std::string& path) override { return files.count(path) != 0; }
    std::optional<Bytes> Read(const std::string& path) override {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<Bytes>(it->second);
    }
    bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes, std::string*) override {
        files[path].assign(bytes.begin(), bytes.end());
        return true;
    }
    bool Rename(const std::string& from, const std::string& to, std::string*) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        Bytes moved = std::move(it->second);
        files.erase(it);
        files[to] = std::move(moved);
        return true;
    }

    // The paths that end in ".kept", in order.
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& [path, bytes] : files) {
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".kept") == 0) kept.push_back(path);
        }
        return kept;
    }

    std::map<std::string, Bytes> files;
};

}  // namespace test
