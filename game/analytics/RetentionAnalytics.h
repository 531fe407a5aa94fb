#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

/// Marks, once each, the player's returns 1, 3 and 7 calendar days after the first run: the first
/// start of the game on that day stores "Day N Retention" = 1 and logs the key. The first run's
/// date is stored once as an ISO-8601 calendar date (YYYY-MM-DD) under "FirstRunDate". Days are
/// compared as calendar days of the local clock, so a clock set back, or the same day of another
/// month, records nothing.
class RetentionAnalytics : public engine::Component {
public:
    static constexpr std::string_view FirstRunDateKey = "FirstRunDate";
    static constexpr int kRetentionDays[] = {1, 3, 7};

    using Clock = std::function<std::chrono::year_month_day()>;

    void Start() override;

    /// "Day N Retention".
    static std::string RetentionKey(int day);
    /// YYYY-MM-DD.
    static std::string FormatDate(std::chrono::year_month_day date);
    /// A valid calendar date written YYYY-MM-DD, else none.
    static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
    /// Today on the local clock.
    static std::chrono::year_month_day LocalToday();

    /// Today's date; the local clock unless a test sets another.
    Clock _today = LocalToday;
    /// The first run's date, once read.
    std::chrono::year_month_day _firstRunDate{};
};
