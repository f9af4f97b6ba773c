/*
 * Forwards the storage's file operations unchanged to the runtime's file functions and hands their
 * results and failure reasons straight back, keeping no state in between.
 */
#include "framework/Extension/FileStorage/LuFileSystem.h"

#include "platform/runtime/Files.h"

namespace Ludora {
namespace {

class RuntimeFileSystem final : public LuFileSystem {
  public:
    bool Exists(const std::string& path) override { return runtime::files::exists(path); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) override {
        return runtime::files::read(path);
    }
    bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes, std::string* why) override {
        return runtime::files::writeDurably(path, bytes, why);
    }
    bool Rename(const std::string& from, const std::string& to, std::string* why) override {
        return runtime::files::rename(from, to, why);
    }
};

}  // namespace

LuFileSystem& LuFileSystem::Default() {
    // Made on the first call, once even if several threads arrive together; later calls return the
    // same object.
    static RuntimeFileSystem files;
    return files;
}

}  // namespace Ludora
