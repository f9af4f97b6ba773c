// One serialised value per file, in AMF 3 sealed by an integrity trailer (platform/amf/Sealed.h),
// or raw bytes. Writes go to "<path>.tmp", flushed and then renamed over the old file, so an
// interrupted write never leaves half a file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Value.h"

namespace Ludora {

class LuFileSystem;

class LuFile {
  public:
    // Errors are std::runtime_error "LuFile.Serialize error : " and the cause, which names the
    // file written and the system's reason.
    static void Serialize(const amf::Value& value, const std::string& path,
                          const amf::ClassRegistry& registry);
    static void SerializeByteArray(std::span<const std::uint8_t> bytes, const std::string& path);
    // Null when no file exists at the path. An unreadable, empty or damaged file (one whose
    // integrity check fails included) raises std::runtime_error "LuFile.Deserialize error : " and
    // the cause.
    static std::optional<amf::Document> Deserialize(const std::string& path,
                                                    const amf::ClassRegistry& registry);
    static std::optional<std::vector<std::uint8_t>> DeserializeByteArray(const std::string& path);

    // The content of a file holding the value, and back, with the errors of Serialize and
    // Deserialize.
    static std::vector<std::uint8_t> ToBytes(const amf::Value& value, const amf::ClassRegistry& registry);
    static amf::Document FromBytes(std::span<const std::uint8_t> bytes, const amf::ClassRegistry& registry);

    static LuFileSystem& fileSystem();
    // Not owned; null goes back to LuFileSystem::Default().
    static void SetFileSystem(LuFileSystem* files);
};

}  // namespace Ludora
