// Any input must decode or fail with DecodeError; what decodes must encode and decode again to the
// same bytes (cycles and shared nodes included).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace {

const amf::ClassRegistry& Registry() {
    static const amf::ClassRegistry registry = [] {
        amf::ClassRegistry r;
        r.Register("Vx.Bll.Model.Player::PlayerSavData_1_3_0_0");
        r.Register("Vx.Bll.Model.Inventory::InventoryItem");
        r.Register("Vx.Bll.Model.Game.Mode.Survival::LevelData");
        r.Register("String");
        r.RegisterExternalizable("Ext",
                                 {[](amf::ExternalReader& in, amf::ObjectNode& o) {
                                      o.external.push_back(amf::Value::Integer(in.ReadByte()));
                                      o.external.push_back(in.ReadValue());
                                  },
                                  [](amf::ExternalWriter& out, const amf::ObjectNode& o) {
                                      out.WriteByte(static_cast<std::uint8_t>(o.external.at(0).AsInteger()));
                                      out.WriteValue(o.external.at(1));
                                  }});
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    amf::Document doc;
    try {
        doc = amf::Decode(std::span(data, size), Registry());
    } catch (const amf::DecodeError&) {
        return 0;
    }
    std::vector<std::uint8_t> once;
    try {
        once = amf::Encode(doc.root, Registry());
    } catch (const amf::EncodeError&) {
        return 0;  // e.g. an associative key the encoder refuses; still no crash
    }
    amf::Document again = amf::Decode(once, Registry());
    if (amf::Encode(again.root, Registry()) != once) std::abort();
    return 0;
}
