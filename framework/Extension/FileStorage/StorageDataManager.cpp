#include "framework/Extension/FileStorage/StorageDataManager.h"

#include <exception>

#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/LuFileSystem.h"

namespace Ludora {
namespace {

amf::ClassRegistry& Registry() {
    static amf::ClassRegistry registry;
    return registry;
}

// The development trace output, not the log.
void DebugOutput(const std::string& line) {
    LuTrace::Trace("StorageDataManager: " + line);
}

// A file is copied to the backup only when it decodes and its integrity check holds.
bool Decodes(const std::vector<std::uint8_t>& bytes) {
    try {
        LuFile::FromBytes(bytes, Registry());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

const amf::ClassRegistry& StorageDataManager::aliases() {
    return Registry();
}

void StorageDataManager::RegisterAlias(std::string alias) {
    Registry().Register(std::move(alias));
}

void StorageDataManager::SaveValue(const amf::Value& value, const std::string& path) {
    const std::vector<std::uint8_t> bytes = LuFile::ToBytes(value, Registry());
    LuFileSystem& files = LuFile::fileSystem();
    if (files.Exists(path)) {
        std::optional<std::vector<std::uint8_t>> current = files.Read(path);
        if (!current) throw std::runtime_error("StorageDataManager.Save error : cannot read " + path);
        if (Decodes(*current)) {
            LuFile::SerializeByteArray(*current, BackupPath(path));
        } else {
            DebugOutput(path + " does not decode; the backup is kept as it is");
        }
    }
    LuFile::SerializeByteArray(bytes, path);
}

std::optional<LuStoredObject> StorageDataManager::Load(const std::string& path) {
    try {
        std::optional<amf::Document> doc = LuFile::Deserialize(path, Registry());
        if (!doc) return std::nullopt;
        return LuStoredObject(std::move(*doc));
    } catch (const std::exception&) {
        // Damaged or unreadable: the backup, when there is one.
    }
    try {
        std::optional<amf::Document> doc = LuFile::Deserialize(BackupPath(path), Registry());
        if (!doc) return std::nullopt;
        return LuStoredObject(std::move(*doc));
    } catch (const std::exception& e) {
        DebugOutput(e.what());
    }
    return std::nullopt;
}

std::string StorageDataManager::KeepAside(const std::string& path, std::string_view tag) {
    std::string safe;
    for (char c : tag) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    if (safe.empty()) safe = "unknown";
    const std::string kept = path + "." + safe + ".kept";
    try {
        LuFileSystem& files = LuFile::fileSystem();
        if (files.Exists(kept)) return kept;
        std::optional<std::vector<std::uint8_t>> bytes = LuFile::DeserializeByteArray(path);
        if (!bytes) return "";
        LuFile::SerializeByteArray(*bytes, kept);
        return kept;
    } catch (const std::exception& e) {
        DebugOutput(e.what());
        return "";
    }
}

}  // namespace Ludora
