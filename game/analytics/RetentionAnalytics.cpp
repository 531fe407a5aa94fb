/*
 * Compares today's date with a stored first-run date and sets a flag in the key-value store when
 * the gap matches a retention day. Start drives it all: it reads or creates the stored date,
 * parses it, then checks the retention days. Without a store it does nothing.
 */
#include "game/analytics/RetentionAnalytics.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace chrono = std::chrono;

std::string RetentionAnalytics::RetentionKey(int day) {
    return "Day " + std::to_string(day) + " Retention";
}

std::string RetentionAnalytics::FormatDate(chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<chrono::year_month_day> RetentionAnalytics::ParseDate(std::string_view text) {
    // Fields sit at fixed positions, so 2024-3-9, with 8 characters, is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&text](size_t from, size_t length) -> std::optional<int> {
        int value = 0;
        const char* begin = text.data() + from;
        const auto [end, error] = std::from_chars(begin, begin + length, value);
        // from_chars stops quietly at the first non-digit, so "1a" would read as 1 without the end
        // check.
        if (error != std::errc() || end != begin + length) return std::nullopt;
        return value;
    };
    const std::optional<int> year = number(0, 4), month = number(5, 2), day = number(8, 2);
    // from_chars accepts a minus sign, so a month of "-1" must be refused before the cast to
    // unsigned.
    if (!year || !month || !day || *month < 1 || *day < 1) return std::nullopt;
    const chrono::year_month_day date{chrono::year(*year), chrono::month(static_cast<unsigned>(*month)),
                                      chrono::day(static_cast<unsigned>(*day))};
    // Refuses days the month lacks, such as 2023-02-29.
    if (!date.ok()) return std::nullopt;
    return date;
}

chrono::year_month_day RetentionAnalytics::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {chrono::year(local.tm_year + 1900), chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
            chrono::day(static_cast<unsigned>(local.tm_mday))};
}

void RetentionAnalytics::Start() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return;
    const chrono::year_month_day today = _today();
    std::string stored = store->GetString(FirstRunDateKey);
    if (stored.empty()) {
        stored = FormatDate(today);
        if (!store->SetString(FirstRunDateKey, stored)) return;
    }
    const std::optional<chrono::year_month_day> firstRun = ParseDate(stored);
    if (!firstRun) {
        engine::Log::Warning(std::string(FirstRunDateKey) + " \"" + stored +
                             "\" is not a calendar date (YYYY-MM-DD); no retention is marked");
        return;
    }
    _firstRunDate = *firstRun;

    // Day counts carry across month ends: 31 January to 1 February gives 1.
    const int elapsed = (chrono::sys_days(today) - chrono::sys_days(_firstRunDate)).count();
    for (const int day : kRetentionDays) {
        if (elapsed != day) continue;
        const std::string key = RetentionKey(day);
        if (store->GetInt(key) != 0) continue;
        // Logged only once stored; after a failed write, a later start on the same day tries
        // again.
        if (!store->SetInt(key, 1)) continue;
        engine::Log::Info(key);
    }
}
