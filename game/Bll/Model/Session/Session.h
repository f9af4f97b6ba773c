// Day counter, gift counters and gift dates of one profile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Extension/FileStorage/LuField.h"

namespace Vx {

// Plain data: a new session has its counters at 0 and its level and dates absent.
struct Session {
    static constexpr std::string_view kQualifiedName = "Vx.Bll.Model.Session::Session";

    std::int32_t nbDayPlayedGame = 0;
    std::int32_t Total_nbCoinGifted = 0;
    std::int32_t Daily_nbCoinGifted = 0;
    std::optional<std::string> lastPlayedFullNameLevel;
    // Moved by DayCounter::Advance only when a step is counted, so a second launch within 24 hours
    // leaves it as it was.
    std::optional<Ludora::LuDate> lastAppLaunchedDate;
    std::optional<Ludora::LuDate> lastDailyGiftDate;
    std::optional<Ludora::LuDate> lastDailyFreeGiftDate;
    std::optional<Ludora::LuDate> lastDailyTraceDate;

    static std::span<const Ludora::Field<Session>> Fields();
};

}  // namespace Vx
