/*
 * Checks that a return 1, 3 or 7 calendar days after the first run is logged and stored once. Each
 * simulated start builds a new scene with a fixed date in place of the clock, while the store
 * lives in the test and carries the first-run date and the marks from one start to the next. The
 * TempStore therefore has to exist before a start, and the order of starts matters. The rest
 * covers unreadable stored dates, date text and level names.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/analytics/RetentionAnalytics.h"
#include "game/analytics/ServiceAnalyticsHandler.h"
#include "support/SceneHarness.h"
#include "support/TempStore.h"

namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

// Builds the date without checking it, so a day that doesn't exist would pass through with ok()
// false.
chrono::year_month_day Date(int year, unsigned month, unsigned day) {
    return {chrono::year(year), chrono::month(month), chrono::day(day)};
}

/// One start of the game on a given day, over the test's store; returns the retention lines it logged.
std::vector<std::string> StartOn(chrono::year_month_day today) {
    testing_support::SceneHarness h;
    h.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
        engine::GameObject& holder = s.CreateObject("Analytics");
        holder.AddComponent<RetentionAnalytics>()._today = [today] { return today; };
        return holder;
    });
    h.Step();
    std::vector<std::string> marks;
    // Whole line texts are kept, so a test also fails if a mark is logged with other words around
    // it.
    for (const auto& line : h.log().lines())
        if (line.text.find("Retention") != std::string::npos) marks.push_back(line.text);
    return marks;
}

using Marks = std::vector<std::string>;

TEST(RetentionAnalyticsTest, DaysOneThreeAndSevenAreMarkedOnceEachOnTheirCalendarDay) {
    testing_support::TempStore store;
    EXPECT_EQ(StartOn(Date(2025, 3, 1)), Marks{});
    EXPECT_EQ(store->GetString("FirstRunDate"), "2025-03-01");
    EXPECT_EQ(StartOn(Date(2025, 3, 2)), Marks{"Day 1 Retention"});
    EXPECT_EQ(store->GetInt("Day 1 Retention"), 1);
    EXPECT_EQ(StartOn(Date(2025, 3, 2)), Marks{}) << "a second start that day";
    EXPECT_EQ(StartOn(Date(2025, 3, 3)), Marks{});
    EXPECT_EQ(StartOn(Date(2025, 3, 4)), Marks{"Day 3 Retention"});
    EXPECT_EQ(StartOn(Date(2025, 3, 5)), Marks{});
    EXPECT_EQ(StartOn(Date(2025, 3, 8)), Marks{"Day 7 Retention"});
    EXPECT_EQ(StartOn(Date(2025, 3, 8)), Marks{});
    EXPECT_EQ(store->GetString("FirstRunDate"), "2025-03-01") << "written once, never changed";
    for (const char* key : {"Day 1 Retention", "Day 3 Retention", "Day 7 Retention"})
        EXPECT_EQ(store->GetInt(key), 1);
}

struct Case {
    const char* name;
    chrono::year_month_day firstRun;
    std::vector<chrono::year_month_day> starts;
    Marks marks;  // over all the starts
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class RetentionCaseTest : public testing::TestWithParam<Case> {};

TEST_P(RetentionCaseTest, MarksOnlyRealReturns) {
    const Case& c = GetParam();
    testing_support::TempStore store;
    // Stored up front so that no start counts as the first run. Without it a case that expects no
    // marks could pass for the wrong reason.
    ASSERT_TRUE(store->SetString("FirstRunDate", RetentionAnalytics::FormatDate(c.firstRun)));
    Marks all;
    for (const auto& day : c.starts)
        for (const std::string& mark : StartOn(day)) all.push_back(mark);
    EXPECT_EQ(all, c.marks);
}

// Whole calendar days count: 28 February to 6 March 2024 is 7, leap day included. 2 and 4 April
// are 32 and 34 days after 1 March, though the day of the month differs by 1 and 3. With the clock
// set back, 26 and 22 February are -3 and -7 days away, so the sign matters too. A start on day 2
// doesn't make up for a missed day 1.
INSTANTIATE_TEST_SUITE_P(
    Calendars, RetentionCaseTest,
    testing::Values(
        Case{"NextDayAcrossTheMonthsEnd", Date(2025, 1, 31), {Date(2025, 2, 1)}, {"Day 1 Retention"}},
        Case{"AcrossTheYearsEnd", Date(2024, 12, 31), {Date(2025, 1, 3)}, {"Day 3 Retention"}},
        Case{"LeapDay",
             Date(2024, 2, 28),
             {Date(2024, 2, 29), Date(2024, 3, 6)},
             {"Day 1 Retention", "Day 7 Retention"}},
        Case{"AMonthLaterOnTheSameDayOfTheMonth", Date(2025, 3, 1), {Date(2025, 4, 2), Date(2025, 4, 4)}, {}},
        Case{"TwoDaysLateForDayOne",
             Date(2025, 3, 1),
             {Date(2025, 3, 3), Date(2025, 3, 4)},
             {"Day 3 Retention"}},
        Case{"ClockSetBack", Date(2025, 3, 1), {Date(2025, 2, 2), Date(2025, 2, 26), Date(2025, 2, 22)}, {}},
        Case{"SameDay", Date(2025, 3, 1), {Date(2025, 3, 1)}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RetentionAnalyticsTest, AnUnreadableFirstRunDateRecordsNothingAndStaysAsItIs) {
    for (const char* stored :
         {"3/1/2025 10:00:00 AM", "2025-02-30", "2025-3-01", "20250301xx", "2025-13-01"}) {
        SCOPED_TRACE(stored);
        testing_support::TempStore store;
        ASSERT_TRUE(store->SetString("FirstRunDate", stored));
        testing_support::SceneHarness h;
        h.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
            engine::GameObject& holder = s.CreateObject("Analytics");
            // One day after 1 March, the date that three of the strings resemble, so a lenient
            // reader would mark day 1.
            holder.AddComponent<RetentionAnalytics>()._today = [] { return Date(2025, 3, 2); };
            return holder;
        });
        h.Step();
        EXPECT_EQ(store->GetString("FirstRunDate"), stored);
        EXPECT_FALSE(store->HasKey("Day 1 Retention"));
        EXPECT_EQ(h.log().Count("FirstRunDate"), 1u) << "one line says why";
    }
}

TEST(RetentionAnalyticsTest, DatesReadBackAsWritten) {
    for (const auto date : {Date(2025, 3, 1), Date(1999, 12, 31), Date(2024, 2, 29)}) {
        const std::string text = RetentionAnalytics::FormatDate(date);
        // Asserted first, because the next line dereferences the result.
        ASSERT_TRUE(RetentionAnalytics::ParseDate(text)) << text;
        EXPECT_EQ(*RetentionAnalytics::ParseDate(text), date);
    }
    EXPECT_EQ(RetentionAnalytics::FormatDate(Date(2025, 3, 1)), "2025-03-01");
    // The real date changes, so the check is just that it is a valid one.
    EXPECT_TRUE(RetentionAnalytics::LocalToday().ok());
}

TEST(ServiceAnalyticsHandlerTest, LevelIdsCountFromZero) {
    EXPECT_EQ(ServiceAnalyticsHandler::GetLevelId(0), "Level_0");
    EXPECT_EQ(ServiceAnalyticsHandler::GetLevelId(41), "Level_41");
}

}  // namespace
