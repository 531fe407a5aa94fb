/*
 * Sends progression events through Analytics and reads back the files it writes, checking their
 * size limit, line format, escaping and order, and what happens when the folder cannot be used.
 * Analytics is reached through static calls, so its state would carry over from one test to the
 * next; the fixture shuts it down on both sides of each test and gives each its own folder. Events
 * sent before Initialize are held until it runs, which one test relies on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.h"
#include "support/SceneHarness.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::Analytics;
using engine::ProgressionStatus;
using engine::store_test::TempFolder;

// A file that cannot be opened yields an empty list rather than an error, so callers check the
// count before indexing. The newline is stripped, and a last line without one still counts.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsClient : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Shutdown(); }
    // TearDown runs before the fixture's members are destroyed, so Analytics is shut down while
    // the folder object still exists.
    void TearDown() override { Analytics::Shutdown(); }
    std::filesystem::path file() const { return folder.path() / Analytics::kFileName; }

    TempFolder folder;
};

// Years of play never fill the disk: the newest events are kept, in whole lines, in two files at most.
TEST_F(AnalyticsClient, TheFileStaysBoundedAndKeepsTheNewestEvents) {
    Analytics::Initialize(folder.path());
    // The suffix goes after the whole file name, extension included; it does not replace the
    // extension.
    const std::filesystem::path older = file().string() + std::string(Analytics::kOlderSuffix);
    // Some 95 bytes a line: three files' worth, so the file has moved aside twice.
    const int sent = static_cast<int>(3 * Analytics::kMaxFileBytes / 80);
    for (int i = 0; i < sent; ++i)
        Analytics::SendProgressionEvent(ProgressionStatus::Complete, "Level_" + std::to_string(i));
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file()), Analytics::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(older), Analytics::kMaxFileBytes);
    // A file moved aside because the next line would not fit can fall short by up to about one
    // line; 200 bytes allows for two.
    EXPECT_GT(std::filesystem::file_size(older), Analytics::kMaxFileBytes - 200)
        << "the older file was filled";

    // The two files hold the newest events, oldest first, each line whole, and nothing older.
    std::vector<std::string> lines = Lines(older);
    for (const std::string& line : Lines(file())) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The number of the oldest surviving event. With 100 sent and 60 lines left it is 40, so the
    // lines must run from Level_40 to Level_99 with no gap, repeat or lost tail.
    const int first = sent - static_cast<int>(lines.size());
    EXPECT_GT(first, 0) << "the oldest events went";
    for (size_t i = 0; i < lines.size(); ++i) {
        // With exceptions off, a broken line gives a discarded value, and the assertion can print
        // that line.
        const auto event = nlohmann::json::parse(lines[i], nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << lines[i];
        ASSERT_EQ(event["id"], "Level_" + std::to_string(first + static_cast<int>(i)));
    }
}

TEST_F(AnalyticsClient, ProgressionEventsAreJsonLinesWithUtcTime) {
    Analytics::Initialize(folder.path());  // the folder does not exist yet
    const std::time_t now = std::time(nullptr);
    Analytics::SendProgressionEvent(ProgressionStatus::Start, "Level_0");
    Analytics::SendProgressionEvent(ProgressionStatus::Complete, "Level_0");
    Analytics::SendProgressionEvent(ProgressionStatus::Fail, "Level_1");

    const auto lines = Lines(file());
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"start", "Level_0"}, {"complete", "Level_0"}, {"fail", "Level_1"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto event = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(event["event"], "progression");
        EXPECT_EQ(event["status"], expected[i].first);
        EXPECT_EQ(event["id"], expected[i].second);
        const std::string time = event["time"];
        // Asserted before parsing, since the result of strptime below is not checked.
        ASSERT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
        std::tm utc{};
        // The format ends at the seconds, leaving the milliseconds and the Z unread. timegm then
        // takes the fields as UTC, where mktime would apply the local zone.
        strptime(time.c_str(), "%Y-%m-%dT%H:%M:%S", &utc);
        EXPECT_LE(std::abs(std::difftime(timegm(&utc), now)), 60.0);  // UTC, not local time
    }
}

TEST_F(AnalyticsClient, IdentifiersAreEscapedSoEveryLineStaysJson) {
    struct Case {
        const char* name;
        std::string id;
        std::string readBack;
    };
    // Only notUtf8 reads back differently: the stray FF and the unfinished C3 each become U+FFFD,
    // the bytes EF BF BD. When adding rows, mind that a hex escape swallows any hex digits that
    // follow it.
    const std::vector<Case> cases = {
        {"quote", R"(Level_"3")", R"(Level_"3")"},
        {"backslash", R"(C:\levels\3)", R"(C:\levels\3)"},
        {"controls", "a\nb\tc\rd\x01", "a\nb\tc\rd\x01"},
        {"utf8", "Niveau_\xC3\xA9t\xC3\xA9", "Niveau_\xC3\xA9t\xC3\xA9"},
        {"notUtf8", "Level_\xFF\xC3", "Level_\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    Analytics::Initialize(folder.path());
    // One line per case in the same file, so line i belongs to case i.
    for (const Case& c : cases) Analytics::SendProgressionEvent(ProgressionStatus::Start, c.id);
    const auto lines = Lines(file());
    ASSERT_EQ(lines.size(), cases.size());  // a raw newline would have split a line
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        nlohmann::json event;
        ASSERT_NO_THROW(event = nlohmann::json::parse(lines[i])) << lines[i];
        EXPECT_EQ(event["id"], cases[i].readBack);
    }
}

TEST_F(AnalyticsClient, EventsBeforeInitializeAreWrittenThenInOrder) {
    std::filesystem::create_directories(folder.path());
    std::ofstream(file()) << R"({"event":"earlier run"})" << '\n';
    Analytics::SendProgressionEvent(ProgressionStatus::Start, "Level_4");
    Analytics::SendProgressionEvent(ProgressionStatus::Fail, "Level_4");
    // Still only the planted line: the two early events must not reach the disk before Initialize.
    EXPECT_EQ(Lines(file()).size(), 1u);
    Analytics::Initialize(folder.path());
    Analytics::SendProgressionEvent(ProgressionStatus::Start, "Level_5");
    const auto lines = Lines(file());
    ASSERT_EQ(lines.size(), 4u);  // appended, never truncated
    EXPECT_EQ(nlohmann::json::parse(lines[1])["status"], "start");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["status"], "fail");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["id"], "Level_5");
}

TEST_F(AnalyticsClient, UnwritableFolderIsLoggedNotFatal) {
    testing_support::LogCapture log;
    std::filesystem::create_directories(folder.path());
    // A regular file at this path makes it impossible to create a directory there, whatever the
    // user's permissions.
    const auto blocker = folder.path() / "not a folder";
    std::ofstream(blocker) << "a file where the data folder should be";
    Analytics::Initialize(blocker);
    Analytics::SendProgressionEvent(ProgressionStatus::Complete, "Level_2");
    // Initialize and the send must both return normally, and between them log each message exactly
    // once.
    EXPECT_EQ(log.Count("Analytics: cannot create"), 1u);
    EXPECT_EQ(log.Count("Analytics: cannot open"), 1u);
}

}  // namespace
