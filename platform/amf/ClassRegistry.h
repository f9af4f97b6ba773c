// Class aliases known to the decoder. An object whose alias is not registered decodes as an
// anonymous object with the same members; an externalizable class needs a codec, since only the
// class itself knows the shape of its body.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace amf {

// What an externalizable class's reader may take from the stream (bounds-checked by the decoder).
class ExternalReader {
  public:
    virtual ~ExternalReader() = default;
    virtual std::uint8_t ReadByte() = 0;
    virtual std::uint32_t ReadU29() = 0;
    virtual double ReadDouble() = 0;
    virtual Value ReadValue() = 0;  // a nested AMF 3 value, sharing the stream's reference tables
};

class ExternalWriter {
  public:
    virtual ~ExternalWriter() = default;
    virtual void WriteByte(std::uint8_t b) = 0;
    virtual void WriteU29(std::uint32_t u) = 0;  // 0 .. 2^29 - 1
    virtual void WriteDouble(double d) = 0;
    virtual void WriteValue(const Value& v) = 0;
};

struct ExternalCodec {
    std::function<void(ExternalReader&, ObjectNode&)> read;         // fills ObjectNode::external
    std::function<void(ExternalWriter&, const ObjectNode&)> write;  // writes ObjectNode::external
};

class ClassRegistry {
  public:
    void Register(std::string alias) { aliases_.try_emplace(std::move(alias)); }
    void RegisterExternalizable(std::string alias, ExternalCodec codec) {
        aliases_.insert_or_assign(std::move(alias), std::move(codec));
    }
    bool Contains(std::string_view alias) const { return aliases_.find(alias) != aliases_.end(); }
    // The codec of an externalizable alias; null when the alias is unknown or not externalizable.
    const ExternalCodec* Externalizable(std::string_view alias) const {
        auto it = aliases_.find(alias);
        return it != aliases_.end() && it->second.read ? &it->second : nullptr;
    }
    void Clear() { aliases_.clear(); }

  private:
    std::map<std::string, ExternalCodec, std::less<>> aliases_;
};

}  // namespace amf
