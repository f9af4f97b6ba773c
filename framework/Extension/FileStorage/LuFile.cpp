/*
 * Turns AMF values into sealed bytes and back, and moves bytes to and from disk through one
 * replaceable file system. Serialize finishes ToBytes before SerializeByteArray starts, so a value
 * that cannot be encoded leaves the disk untouched. Deserialize goes the other way,
 * DeserializeByteArray first and FromBytes after it.
 */
#include "framework/Extension/FileStorage/LuFile.h"

#include <stdexcept>

#include "framework/Extension/FileStorage/LuFileSystem.h"
#include "platform/amf/Encoder.h"
#include "platform/amf/Sealed.h"

namespace Ludora {
namespace {

// Looked up afresh on each file operation, so a replacement has to stay alive until another one is
// set.
LuFileSystem* gFiles = nullptr;

[[noreturn]] void Throw(const char* prefix, const std::string& cause) {
    throw std::runtime_error(prefix + cause);
}

constexpr const char* kSerializeError = "LuFile.Serialize error : ";
constexpr const char* kDeserializeError = "LuFile.Deserialize error : ";

}  // namespace

LuFileSystem& LuFile::fileSystem() {
    return gFiles ? *gFiles : LuFileSystem::Default();
}

void LuFile::SetFileSystem(LuFileSystem* files) {
    gFiles = files;
}

std::vector<std::uint8_t> LuFile::ToBytes(const amf::Value& value, const amf::ClassRegistry& registry) {
    try {
        std::vector<std::uint8_t> bytes = amf::Encode(value, registry);
        // Sealing changes the buffer in place and comes last: bytes altered afterwards would no
        // longer match their integrity trailer.
        amf::Seal(bytes);
        return bytes;
    } catch (const std::exception& e) {
        Throw(kSerializeError, e.what());
    }
}

amf::Document LuFile::FromBytes(std::span<const std::uint8_t> bytes, const amf::ClassRegistry& registry) {
    if (bytes.empty()) Throw(kDeserializeError, "empty file");
    try {
        return amf::DecodeSealed(bytes, registry);
    } catch (const amf::DecodeError& e) {
        Throw(kDeserializeError, e.what());
    }
}

void LuFile::Serialize(const amf::Value& value, const std::string& path, const amf::ClassRegistry& registry) {
    SerializeByteArray(ToBytes(value, registry), path);
}

void LuFile::SerializeByteArray(std::span<const std::uint8_t> bytes, const std::string& path) {
    const std::string temp = path + ".tmp";
    std::string failure, why;
    try {
        // The rename runs only once the write has reported success, so the old file stays in place
        // until its replacement is complete.
        if (!fileSystem().WriteDurably(temp, bytes, &why))
            failure = "cannot write " + temp;
        else if (!fileSystem().Rename(temp, path, &why))
            failure = "cannot replace " + path + " by " + temp;
        // For path "a" and reason "disk full" the text becomes "cannot write a.tmp: disk full";
        // without a reason it ends at the file name.
        if (!failure.empty() && !why.empty()) failure += ": " + why;
    } catch (const std::exception& e) {  // a file system that gives up midway
        failure = e.what();
    }
    // Thrown after the try block, because the handler above would catch it there and the prefix
    // would be added twice.
    if (!failure.empty()) Throw(kSerializeError, failure);
}

std::optional<std::vector<std::uint8_t>> LuFile::DeserializeByteArray(const std::string& path) {
    // Absence is settled before reading, since Read also gives null on failure; from here on a
    // null is an error.
    if (!fileSystem().Exists(path)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = fileSystem().Read(path);
    if (!bytes) Throw(kDeserializeError, "cannot read " + path);
    return bytes;
}

std::optional<amf::Document> LuFile::Deserialize(const std::string& path,
                                                 const amf::ClassRegistry& registry) {
    std::optional<std::vector<std::uint8_t>> bytes = DeserializeByteArray(path);
    if (!bytes) return std::nullopt;
    // FromBytes refuses empty input too, but only here is the path known for the message.
    if (bytes->empty()) Throw(kDeserializeError, "empty file " + path);
    return FromBytes(*bytes, registry);
}

}  // namespace Ludora
