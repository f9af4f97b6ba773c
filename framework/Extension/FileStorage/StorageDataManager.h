// Saves one object to a file, keeping the previous file as "<path>.bak", and loads it back,
// falling back on the backup when the file is damaged. Saving never loses the last good copy:
// the new file replaces the old one in one step, and only a file that passes every check (its
// integrity, and the check registered for its type) is copied over the backup; any other is kept
// aside. Also holds the class aliases of stored types and their checks, for the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/Extension/FileStorage/LuFieldCodec.h"
#include "framework/Extension/FileStorage/LuStoredObject.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"

namespace Ludora {

class StorageDataManager {
  public:
    // Copies an existing file that passes the checks to the backup (else keeps it aside), then
    // writes the record. Errors reach the caller (std::runtime_error, whose message names the file
    // and the reason); the previous contents then survive in the file or the backup.
    template <class R>
    static void Save(const R& record, const std::string& path) {
        amf::Document doc;
        LuAmfOut out(doc, aliases());
        doc.root = LuAmfMapping::ToAmf(record, out);
        SaveValue(doc.root, path);
    }
    static void SaveValue(const amf::Value& value, const std::string& path);

    // The stored object of the file, or else of its backup; null when neither exists or can be
    // read. Never throws.
    static std::optional<LuStoredObject> Load(const std::string& path);
    // The object of the file, or else of its backup, that decodes, passes its integrity check and
    // is taken by `check` (empty: any object). Each file refused is kept aside first (as KeepAside
    // does: a newer release's under its version, any other under "damaged-" and the CRC-32 of its
    // bytes, so that no two damages share a copy). Never throws.
    static LuLoaded Load(const std::string& path, const LuStoredCheck& check);
    // For the run: a save of an R copies the existing file to the backup only when `check` takes
    // it, as a load would.
    template <class R>
    static void RegisterCheck(LuStoredCheck check) {
        RegisterCheck(std::string(R::kQualifiedName), std::move(check));
    }

    // Registers R::kQualifiedName (std::string: "String", the element type of text lists) so that
    // such objects are written with their alias and read back typed.
    template <class T>
    static void RegisterClassAlias() {
        if constexpr (std::is_same_v<T, std::string>) {
            RegisterAlias(std::string(kTextAlias));
        } else {
            RegisterAlias(std::string(T::kQualifiedName));
        }
    }
    static const amf::ClassRegistry& aliases();

    // Copies the file to "<path>.<tag>.kept" (the tag reduced to letters, digits, '.', '-' and '_')
    // so that a file this release cannot read, such as one from a newer release, outlives the
    // saves that follow. An existing copy of that name is left as it is. Gives the copy's path,
    // or "" when there was nothing to keep or the copy failed. Never throws.
    static std::string KeepAside(const std::string& path, std::string_view tag);

    static std::string BackupPath(const std::string& path) { return path + ".bak"; }

    // Folders as path texts; the game uses none of them. The application's private storage folder
    // (made on first use); the user's documents folder and the system cache folder, each with a
    // sub-folder named after the application id (LuApp::getAppId); the user's home folder; the
    // installed application's folder. "" where the system has none.
    static std::string applicationStorageDirectory();
    static std::string documentsDirectory();
    static std::string cacheDirectory();
    static std::string userDirectory();
    static std::string applicationDirectory();

  private:
    static void RegisterAlias(std::string alias);
    static void RegisterCheck(std::string alias, LuStoredCheck check);
};

}  // namespace Ludora
