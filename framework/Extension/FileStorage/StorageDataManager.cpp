/*
 * Writes an object to a file and reads it back, deciding on the way what becomes of the bytes
 * already on disk. Saving and loading share one judgement: decode the bytes against the registered
 * aliases, then run a check on the result. A save looks that check up by the class name of the new
 * object, while a load uses the one its caller passes. Bytes that pass may go to the backup or
 * back to the caller; refused bytes go to a copy whose name comes from the verdict. Aliases and
 * checks are shared state for the whole process, so register them before the saves and loads that
 * depend on them.
 */
#include "framework/Extension/FileStorage/StorageDataManager.h"

#include <cstdio>
#include <exception>
#include <map>
#include <span>

#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/LuFileSystem.h"
#include "platform/amf/Sealed.h"

namespace Ludora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Built on the first call, so a registration made during static initialisation of another source
// file still finds it constructed.
amf::ClassRegistry& Registry() {
    static amf::ClassRegistry registry;
    return registry;
}

std::map<std::string, LuStoredCheck, std::less<>>& Checks() {
    static std::map<std::string, LuStoredCheck, std::less<>> checks;
    return checks;
}

// The development trace output, not the log.
void DebugOutput(const std::string& line) {
    LuTrace::Trace("StorageDataManager: " + line);
}

struct Judged {
    LuVerdict verdict;
    std::optional<LuStoredObject> object;
};

// Turns a decoding failure and an exception thrown by the check into the same Damaged verdict, so
// callers handle one result instead of catching. The object comes back even when the check refuses
// it; callers must look at the verdict first.
Judged Judge(std::span<const std::uint8_t> bytes, const LuStoredCheck& check) {
    try {
        LuStoredObject object(LuFile::FromBytes(bytes, Registry()));
        // An empty check accepts whatever decodes, because a default LuVerdict is Taken.
        LuVerdict verdict = check ? check(object) : LuVerdict{};
        return {std::move(verdict), std::move(object)};
    } catch (const std::exception& e) {
        return {LuVerdict::Damaged(e.what()), std::nullopt};
    }
}

// The check registered for the type of the object about to be saved.
const LuStoredCheck* CheckFor(const amf::Value& value) {
    const amf::ObjectNode* object = value.AsObject();
    if (object == nullptr) return nullptr;
    auto it = Checks().find(object->className());
    // The pointer stays valid while other checks are registered, since map nodes do not move.
    return it == Checks().end() ? nullptr : &it->second;
}

// A newer release's file is kept under its version, as the one copy of it; damage under its
// bytes' CRC, so that each different damage keeps its own copy and a repeated one no more.
std::string TagOf(const LuVerdict& verdict, std::span<const std::uint8_t> bytes) {
    if (verdict.kind == LuVerdict::Kind::Newer) return verdict.detail;
    // Eight hex digits and the terminator: a CRC of 0x1a2b gives "damaged-00001a2b".
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(amf::Crc32(bytes)));
    return std::string("damaged-") + crc;
}

std::string KeptPath(const std::string& path, std::string_view tag) {
    std::string safe;
    for (char c : tag) {
        // Replacing separators keeps the copy beside the original: path "a.dat" with tag "2/1"
        // gives "a.dat.2_1.kept".
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    // A Newer verdict may carry an empty version; the name still needs a tag.
    if (safe.empty()) safe = "unknown";
    return path + "." + safe + ".kept";
}

// The copy's path; an existing copy of that name is left as it is. Throws when it cannot be made.
std::string Keep(const std::string& path, std::span<const std::uint8_t> bytes, std::string_view tag) {
    const std::string kept = KeptPath(path, tag);
    if (!LuFile::fileSystem().Exists(kept)) LuFile::SerializeByteArray(bytes, kept);
    return kept;
}

// For loads: a copy that cannot be made must not stop the backup from being tried, so the failure
// becomes "".
std::string KeepQuietly(const std::string& path, std::span<const std::uint8_t> bytes, std::string_view tag) {
    try {
        return Keep(path, bytes, tag);
    } catch (const std::exception& e) {
        DebugOutput(e.what());
        return "";
    }
}

}  // namespace

const amf::ClassRegistry& StorageDataManager::aliases() {
    return Registry();
}

void StorageDataManager::RegisterAlias(std::string alias) {
    Registry().Register(std::move(alias));
}

// Registering again for the same alias replaces the earlier check.
void StorageDataManager::RegisterCheck(std::string alias, LuStoredCheck check) {
    Checks().insert_or_assign(std::move(alias), std::move(check));
}

void StorageDataManager::SaveValue(const amf::Value& value, const std::string& path) {
    // Encoding comes before any disk access, so a value that cannot be encoded throws with the
    // file and its backup untouched.
    const Bytes bytes = LuFile::ToBytes(value, Registry());
    LuFileSystem& files = LuFile::fileSystem();
    if (files.Exists(path)) {
        std::optional<Bytes> current = files.Read(path);
        // Unreadable bytes can be neither judged nor kept, so the save stops before replacing
        // them.
        if (!current) throw std::runtime_error("StorageDataManager.Save error : cannot read " + path);
        const LuStoredCheck* check = CheckFor(value);
        const LuVerdict verdict = Judge(*current, check ? *check : LuStoredCheck()).verdict;
        if (verdict.kind == LuVerdict::Kind::Taken) {
            // The backup is written before the main file is replaced; if this write throws, the
            // main file still holds the old contents.
            LuFile::SerializeByteArray(*current, BackupPath(path));
        } else {
            // Overwriting a file that was never kept would lose it: then the save fails instead.
            const std::string kept = Keep(path, *current, TagOf(verdict, *current));
            DebugOutput(path + " is not copied to the backup (" + verdict.detail + "); kept as " + kept);
        }
    }
    LuFile::SerializeByteArray(bytes, path);
}

std::optional<LuStoredObject> StorageDataManager::Load(const std::string& path) {
    // Without a check, a file is refused here only when it cannot be read or decoded.
    return Load(path, LuStoredCheck()).object;
}

LuLoaded StorageDataManager::Load(const std::string& path, const LuStoredCheck& check) {
    LuLoaded loaded;
    try {
        LuFileSystem& files = LuFile::fileSystem();
        // The main file comes first, so the backup is read only when the main one is missing or
        // refused.
        for (const std::string& file : {path, BackupPath(path)}) {
            // A main file gone (deleted by hand) leaves the backup to stand in for it.
            if (!files.Exists(file)) continue;
            std::optional<Bytes> bytes = files.Read(file);
            if (!bytes) {
                // No bytes were read, so there is nothing to copy and the kept path stays empty.
                loaded.refused.push_back({file, LuVerdict::Damaged("cannot read " + file), ""});
                continue;
            }
            Judged judged = Judge(*bytes, check);
            if (judged.verdict.kind == LuVerdict::Kind::Taken) {
                loaded.object = std::move(judged.object);
                loaded.from = file;
                // Earlier refusals travel with the result, so a caller can tell that the backup
                // stood in for a refused main file.
                return loaded;
            }
            loaded.refused.push_back(
                {file, judged.verdict, KeepQuietly(file, *bytes, TagOf(judged.verdict, *bytes))});
        }
    } catch (const std::exception& e) {
        // Whatever was gathered before the exception is still returned.
        DebugOutput(e.what());
    }
    if (!loaded.object && !loaded.refused.empty())
        DebugOutput(loaded.refused.back().path + ": " + loaded.refused.back().verdict.detail);
    return loaded;
}

std::string StorageDataManager::KeepAside(const std::string& path, std::string_view tag) {
    try {
        std::optional<Bytes> bytes = LuFile::DeserializeByteArray(path);
        return bytes ? Keep(path, *bytes, tag) : "";
    } catch (const std::exception& e) {
        DebugOutput(e.what());
        return "";
    }
}

}  // namespace Ludora
