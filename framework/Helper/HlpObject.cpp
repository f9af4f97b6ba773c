/*
 * Supplies the untyped half of the record templates: encoding values, listing members, and
 * deciding what a value becomes in a field. ObjectToNewTypedObject walks the result of Members and
 * hands each pair to Take, which picks ToReal, ToDate or Fits by the field's kind and logs what
 * the last two refuse. The date parser is built from small functions that eat the front of a
 * shared string view, so the order of their calls is the grammar, and text left over at the end
 * means refusal.
 */
#include "framework/Helper/HlpObject.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "framework/Debug/LuLogger.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace Ludora {
namespace {

constexpr std::string_view kClassName = "HlpObject";

// Takes exactly `count` digits from the front of `s`.
bool TakeDigits(std::string_view& s, std::size_t count, int& out) {
    if (s.size() < count) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The view is shortened only after full success, so a failure here leaves the text in
        // place, though out may already hold a partial number.
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    s.remove_prefix(count);
    return true;
}

bool TakeChar(std::string_view& s, char c) {
    if (s.empty() || s[0] != c) return false;
    s.remove_prefix(1);
    return true;
}

// Minutes east of UTC from "+02:00" or "-05:30"; "Z" or nothing is UTC.
std::optional<int> TakeZone(std::string_view& s) {
    // Text after the Z stays in the view, and IsoDate then refuses it.
    if (TakeChar(s, 'Z') || s.empty()) return 0;
    // Read before TakeChar removes the sign. It covers the minutes too: "-05:30" gives -(5 * 60 +
    // 30) = -330.
    const int sign = s[0] == '-' ? -1 : 1;
    int hours = 0, minutes = 0;
    if (!(TakeChar(s, '+') || TakeChar(s, '-'))) return std::nullopt;
    if (!(TakeDigits(s, 2, hours) && TakeChar(s, ':') && TakeDigits(s, 2, minutes))) return std::nullopt;
    return sign * (hours * 60 + minutes);
}

// Milliseconds since the Unix epoch of an ISO 8601 text: "2024-05-06", or "2024-05-06T07:08:09"
// with ".123" and a zone after it.
std::optional<double> IsoDate(std::string_view s) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    std::optional<int> zone = 0;
    if (!(TakeDigits(s, 4, year) && TakeChar(s, '-') && TakeDigits(s, 2, month) && TakeChar(s, '-') &&
          TakeDigits(s, 2, day)))
        return std::nullopt;
    if (TakeChar(s, 'T')) {
        if (!(TakeDigits(s, 2, hour) && TakeChar(s, ':') && TakeDigits(s, 2, minute) && TakeChar(s, ':') &&
              TakeDigits(s, 2, second)))
            return std::nullopt;
        // Exactly three digits are taken. With ".123456" the rest, "456", reaches TakeZone, which
        // finds no sign and so refuses the whole text.
        if (TakeChar(s, '.') && !TakeDigits(s, 3, ms)) return std::nullopt;
        zone = TakeZone(s);
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The fields were read as bare digits, so ranges are checked here, before the day count is
    // made. The calendar check refuses 2023-02-29, and a leap second written as 60 is refused too.
    // A zone after a date without a time is left-over text.
    if (!zone || !s.empty() || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // Held as a double so that the multiplication to milliseconds below cannot overflow an int.
    const double days = sys_days(date).time_since_epoch().count();
    // The zone is subtracted because local time east of UTC runs ahead of it. For
    // "1970-01-02T00:00:00.250+01:00", 1 day is 1440 minutes, less 60 is 1380, which makes
    // 82800000 ms, plus 250.
    return (((days * 24 + hour) * 60 + minute - *zone) * 60 + second) * 1000 + ms;
}

}  // namespace

amf::Document HlpObject::clone(const amf::Value& value) {
    // Writing and reading use the same registry, so the aliases match in both directions.
    return amf::Decode(ObjectToByteArray(value), Aliases());
}

std::vector<std::uint8_t> HlpObject::ObjectToByteArray(const amf::Value& value) {
    return amf::Encode(value, Aliases());
}

std::vector<std::pair<std::string_view, const amf::Value*>> HlpObject::Members(const amf::Value& plain) {
    std::vector<std::pair<std::string_view, const amf::Value*>> members;
    // The pairs hold views and addresses, not copies, so the plain value must outlive the list and
    // stay unchanged while it is used.
    LuAmfMapping::ForEachMember(plain,
                                [&](std::string_view name, const amf::Value& v) { members.emplace_back(name, &v); });
    return members;
}

double HlpObject::ToReal(const amf::Value& value) {
    switch (value.type()) {
        case amf::Type::Null:
        case amf::Type::Undefined:
            return std::numeric_limits<double>::quiet_NaN();
        case amf::Type::Boolean:
            return value.AsBoolean() ? 1 : 0;
        case amf::Type::Date:
            return value.AsDate();
        case amf::Type::String:
            return value.AsText().empty() ? 0 : LuConvert::TextToNumber(value.AsText());
        default:
            return value.AsNumber();  // NaN for what is no number
    }
}

std::optional<FieldValue> HlpObject::ToDate(const amf::Value& value) {
    if (value.IsNullOrUndefined()) return FieldValue();
    if (value.type() == amf::Type::Date) return FieldValue(LuDate{value.AsDate()});
    // NaN and infinity fail here, are not text either, and so end as no date.
    if (value.IsNumber() && std::isfinite(value.AsNumber())) return FieldValue(LuDate{value.AsNumber()});
    if (value.IsText()) {
        // Text that does not parse, the empty text included, falls through to no date; Take then
        // logs it and the field keeps its value.
        if (std::optional<double> ms = IsoDate(value.AsText())) return FieldValue(LuDate{*ms});
    }
    return std::nullopt;
}

bool HlpObject::Fits(FieldKind kind, const amf::Value& value) {
    // Null fits only the kinds that test for it below; a flag, number, plain text or map refuses
    // it.
    const bool null = value.IsNullOrUndefined();
    const bool list = value.type() == amf::Type::ObjectVector || value.type() == amf::Type::Array;
    switch (kind) {
        case FieldKind::Flag:
            return value.type() == amf::Type::Boolean;
        case FieldKind::Int:
        case FieldKind::UInt:
            // Any number passes, so 2.5 or -1 is not refused here; the conversion is left to
            // fromAmf.
            return value.IsNumber();
        case FieldKind::Text:
            return value.IsText();
        case FieldKind::OptionalText:
            return value.IsText() || null;
        case FieldKind::Record:
            return value.type() == amf::Type::Object || null;
        case FieldKind::RecordList:
        case FieldKind::TextList:
            // Only the container is checked, not what its elements are.
            return list || null;
        case FieldKind::RecordMap:
            return value.type() == amf::Type::Dictionary;
        default:
            // Number and Date have no case because Take sends them to ToReal and ToDate without
            // asking here.
            return false;
    }
}

const amf::ClassRegistry& HlpObject::Aliases() {
    return StorageDataManager::aliases();
}

void HlpObject::LogError(const std::string& message) {
    LuLogger::LogError(message, nullptr, kClassName);
}

}  // namespace Ludora
