/*
 * Checks the trailer that amf::Seal puts behind an encoded value: the value must stay readable and
 * changes must be noticed. ValueBytes encodes a small profile and Sealed adds the trailer; the
 * tests then flip, cut or extend those bytes and hand them to DecodeSealed. Bytes without a
 * trailer are accepted as well, which is why a cut exactly at the end of the value is no error.
 */
#include "platform/amf/Sealed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/amf/Encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const amf::ClassRegistry& Registry() {
    static const amf::ClassRegistry registry = [] {
        amf::ClassRegistry r;
        r.Register("test::Profile");
        return r;
    }();
    return registry;
}

// A typed object with a text, a number and a list: every kind of byte a profile holds.
Bytes ValueBytes() {
    amf::Document d;
    amf::ObjectNode* o = d.MakeObject("test::Profile", {"name", "coins"}, true);
    o->sealedValues = {amf::Value::String("Twister"), amf::Value::Double(37)};
    auto* list = d.Make<amf::ArrayNode>();
    list->dense = {amf::Value::Integer(23), amf::Value::String("Equiped")};
    o->dynamicMembers = {{"items", amf::Value::Array(list)}};
    return amf::Encode(amf::Value::Object(o), Registry());
}

Bytes Sealed() {
    Bytes bytes = ValueBytes();
    // Works in place and makes the vector longer by kTrailerSize.
    amf::Seal(bytes);
    return bytes;
}

double Coins(const amf::Document& d) {
    return d.root.AsObject()->Find("coins")->AsNumber();
}

TEST(AmfSealed, ASealedFileIsStillOneAmfValueForAnyReader) {
    const Bytes sealed = Sealed();
    EXPECT_EQ(sealed.size(), ValueBytes().size() + amf::kTrailerSize);
    EXPECT_EQ(Coins(amf::Decode(sealed, Registry())), 37);  // a reader of one value stops before the trailer
    EXPECT_EQ(Coins(amf::DecodeSealed(sealed, Registry())), 37);
    EXPECT_EQ(Coins(amf::DecodeSealed(ValueBytes(), Registry())), 37);  // a file of an earlier release
}

TEST(AmfSealed, EveryFlippedBitIsAnError) {
    const Bytes sealed = Sealed();
    // Runs through the trailer too, so damage there must not let the file pass as one without a
    // trailer. Bit 19, for example, is bit 3 of byte 2.
    for (std::size_t bit = 0; bit < sealed.size() * 8; ++bit) {
        Bytes damaged = sealed;
        damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        EXPECT_THROW(amf::DecodeSealed(damaged, Registry()), amf::DecodeError) << "bit " << bit;
    }
}

TEST(AmfSealed, CutsAndAdditionsAreErrors) {
    const Bytes sealed = Sealed();
    const std::size_t valueSize = sealed.size() - amf::kTrailerSize;
    for (std::size_t n = 0; n < sealed.size(); ++n) {
        if (n == valueSize) continue;  // the value alone, whole: as an earlier release wrote it
        Bytes cut(sealed.begin(), sealed.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(amf::DecodeSealed(cut, Registry()), amf::DecodeError) << "cut at " << n;
    }
    // Both forms are extended, since extra bytes must be refused behind a bare value as well as
    // behind a trailer.
    for (const Bytes& head : {ValueBytes(), sealed}) {
        // The first tail needs its explicit length: built from the literal alone, the view would
        // end at the zero byte and add nothing.
        for (std::string_view tail :
             {std::string_view("\0", 1), std::string_view("garbage"), std::string_view("VXc1")}) {
            Bytes longer = head;
            longer.insert(longer.end(), tail.begin(), tail.end());
            EXPECT_THROW(amf::DecodeSealed(longer, Registry()), amf::DecodeError) << tail;
        }
    }
}

TEST(AmfSealed, TheChecksumIsTheCommonCrc32) {
    // These nine digits are the customary check input for CRC-32; a different polynomial, bit
    // order or final inversion would give another number.
    const std::string_view check = "123456789";
    EXPECT_EQ(amf::Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
}

}  // namespace
